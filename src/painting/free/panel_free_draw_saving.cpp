#include "bridge/ad_control.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"
#include "painting/common/saving.h"
#include "painting/free/free_work.h"
#include "painting/free/panel_free_draw.h"
#include "screens/popups/popup.h"

namespace crayons {
namespace {

constexpr float kCameraClickLinger = 0.5f;
constexpr auto kGameType = "free";

Path uploadFolder() { return FreeWork{Exchange::CanvasNum, "upload"}.folder(); }

}  // namespace

void PanelFreeDraw::onBack() {
    // The save panel does not take the back key, and has to be answered.
    if (ads().IsShow) return;
    audio().playButton();
    if (!isHaveColor || isUploadSuccess) return askToLeave([this](Node& prompt) { saveAndLeave(prompt); });
    const auto leaveAnyway = [this](Component&, bool) { leaveForMenu(); };
    if (Exchange::Version == VERSION::V560 && openUpload(uploadFolder(), kGameType, leaveAnyway)) return;
    beginModal();
    askToSave(std::nullopt);
}

void PanelFreeDraw::saveAndLeave(Node& prompt) {
    if (savePng()) return leaveForMenu();
    // Only the save panel offers a way out without saving.
    prompt.destroy();
    askToSave(std::nullopt);
}

void PanelFreeDraw::askToSave(std::optional<LineArt> next) {
    afterSavePanel = std::move(next);
    panelSave->child("preview/pen").get<RawImage>().texture = layers.colours;
    panelSave->child("preview/stickers").get<RawImage>().texture = layers.stamps;
    panelSave->setActive(true);
}

void PanelFreeDraw::onButtonSave() {
    if (!savePng()) return closeSavePanel();
    onButtonUnsave();
}

void PanelFreeDraw::onButtonUnsave() {
    if (!afterSavePanel) return leaveForMenu();
    closeSavePanel();
    loadItem(*afterSavePanel);
}

void PanelFreeDraw::closeSavePanel() const {
    panelSave->setActive(false);
    endModal(Banner::Returns);
}

void PanelFreeDraw::onCamera() {
    audio().playButton(kCameraClickLinger);
    savePng();
}

bool PanelFreeDraw::savePng() {
    if (!isHaveColor) return true;
    if (!trySaving([this] { FreeWork::fresh(LineArt::current()).save(layers); })) return false;
    hasUnsavedChanges = false;
    return true;
}

void PanelFreeDraw::onUpload() { upload(uploadFolder(), kGameType); }

// IsShow stays set until the scene load clears it, so that nothing else opens in the rest of this frame.
void PanelFreeDraw::leaveForMenu() {
    leave();
    loadMenuScene();
    engine().settings.set(keys::kFreePicture, Exchange::CanvasNum);
    engine().settings.set(keys::kFreePart, Exchange::CanvasItemNum);
}

}  // namespace crayons
