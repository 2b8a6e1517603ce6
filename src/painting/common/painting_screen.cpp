/*
 * Holds what painting screens share: it passes tool choices to the crayon strip, keeps the picked
 * colour, places the buttons and opens the popups. A tool choice goes through chooseTool() to the
 * strip by named messages, and a picked colour comes back as an event into currentColor. load()
 * has to run before start(), which uses the nodes and templates read there. Popups answer later
 * through callbacks, which close them or hand them on to the caller.
 */
#include "painting/common/painting_screen.h"

#include "bridge/ad_control.h"
#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/safe_area.h"
#include "painting/common/crayon_strip.h"
#include "painting/common/saving.h"
#include "screens/popups/panel_exit.h"
#include "screens/popups/panel_upload.h"
#include "screens/popups/panel_wx_games.h"

namespace crayons {
namespace {

constexpr float kMoreSwingDegrees = 30;
constexpr float kMoreSwingSeconds = 0.7f;

}  // namespace

PaintingScreen::PaintingScreen() {
    expose("onBack", &PaintingScreen::onBack);
    // CrayonStrip::onPress() sends this name as text, so the two have to be changed together.
    expose("eraserAndnormalOFF", &PaintingScreen::eraserAndnormalOFF);
    expose("onCommon", &PaintingScreen::onCommon);
    expose("onDone", &PaintingScreen::onDone);
    expose("onEraser", &PaintingScreen::onEraser);
    expose("onChangeColor", &PaintingScreen::onChangeColor);
    expose("onMore", &PaintingScreen::onMore);
}

void PaintingScreen::load(const Fields& fields) {
    toolButtons.read(fields);
    fields.read("rightButtonH", rightButtonH);
    fields.need("buttonBack", buttonBack);
    fields.need("buttonNormalAll", buttonNormalAll);
    fields.need("buttonMore", buttonMore);
    fields.need("buttonUpload", buttonUpload);
    fields.need("panel_down", panel_down);
    fields.need("panelExitInstantiate", panelExitInstantiate);
    fields.need("panelUploadInstantiate", panelUploadInstantiate);
    fields.need("panelWxGamesInstantiate", panelWxGamesInstantiate);
    fields.need("penMoveInstantiate", penMoveInstantiate);
}

void PaintingScreen::start() {
    ads().IsCanShowFullVideo = true;
    ads().IsCanShowRest = true;
    if (Exchange::effectSound == 1) audio().playInGaming(true);
    setCurrentGO();
    engine().events.listen<Color>(events::kColor, *this, [this](const Color& color) { onChangeColor(color); });
    answerRestReminder(*this, panelExitInstantiate, Banner::Returns);
    offerMore();
    buttonMore->rotation.z = kMoreSwingDegrees;
    tween::turnLocal(*buttonMore, {0, 0, -kMoreSwingDegrees}, kMoreSwingSeconds).yoyo();
    // Stroke::begin() uses this cursor at once, so it has to exist before the first stroke.
    stroke.penMove = instantiate(penMoveInstantiate);
}

void PaintingScreen::chooseTool(Tool chosen) {
    announce(chosen);
    tool = buttonState = chosen;
    // Leaves hint mode first, which also brings back a crayon that was put aside; onPenAct() then
    // puts it aside again if the tool takes no colour. In the other order, such a tool would end
    // up with a crayon selected.
    panel_down->send("onNormal", false);
    panel_down->send("onPenAct", usesCrayon(chosen));
    // Comes last, since the subclass brings the buttons in line with the tool set above.
    setButtonState();
}

void PaintingScreen::pin(Node& button, float size) {
    auto& anchor = button.get<CameraAnchor>();
    anchor.offset *= size;
    SetSafeArea(anchor);
    anchor.setEnabled(false);
    button.scale = {size, size, 1};
}

void PaintingScreen::pinButtons(float size) const {
    // Read before pin() multiplies the same offset by `size`; afterwards the size would count
    // twice.
    const float margin = buttonBack->get<CameraAnchor>().offset.x * size / kPixelsPerUnit;
    for (const Ref<Node>& button : {buttonBack, buttonNormalAll, buttonMore, buttonUpload}) pin(*button, size);
    // Opposite the back button, unless the cut-out at the right is the wider one.
    const float edge = engine().camera.toWorld(engine().screen.safeArea().max).x;
    Vec3 place = buttonBack->position;
    // With the back button at x -8, a margin of 1 and the safe edge at 8.5, the column stands at
    // min(8, 7.5) = 7.5.
    place.x = std::min(-place.x, edge - margin);
    for (const Ref<Node>& button : toolButtons.column()) {
        button->position = place;
        button->scale = {size, size, 1};
        place.y -= rightButtonH;
    }
}

void PaintingScreen::offerMore() const {
    // The second test keeps the offer from being reported again while the button already shows.
    if (!ads().isIconADReady() || buttonMore->active()) return;
    ads().showIconADReport();
    buttonMore->setActive(true);
}

void PaintingScreen::onMore() {
    if (!ads().IsShow) onButtonMore();
}

// One variant passes the tap to the ad bridge, another opens the popup, and any other does
// nothing.
void PaintingScreen::onButtonMore() const {
    if (Exchange::Version == VERSION::V550_AD) ads().clickIconAD();
    if (Exchange::Version != VERSION::V550_ORIGIN) return;
    auto& popup = openPopup<PanelWxGames>(panelWxGamesInstantiate);
    popup.initDelegate([&popup](const std::string& result) {
        if (result == "quit") closePopup(popup, Banner::Returns);
    });
}

void PaintingScreen::askToLeave(const std::function<void(Node&)>& onQuit) const {
    auto& prompt = openPopup<PanelExit>(panelExitInstantiate);
    // `onQuit` is captured by copy, because the answer comes after this method has returned. Any
    // result but "quit" closes the prompt.
    prompt.initDelegate(PanelExit::kReturn, [onQuit, &prompt](const std::string& result, const std::string&) {
        result == "quit" ? onQuit(prompt.node()) : closePopup(prompt, Banner::Returns);
    });
}

void PaintingScreen::upload(const Path& folder, const std::string& gameType) {
    if (ads().IsShow) return;
    audio().playButton();
    openUpload(folder, gameType, [this](Component& popup, bool uploaded) {
        // Takes the result either way, so an attempt that fails also clears an earlier success.
        // The button is hidden only after a success, and the popup closes in both cases.
        isUploadSuccess = uploaded;
        if (uploaded) buttonUpload->setActive(false);
        closePopup(popup, Banner::Returns);
    });
}

bool PaintingScreen::openUpload(const Path& folder, const std::string& gameType,
                                const std::function<void(Component&, bool)>& onResult) const {
    Path screenshot;
    // The screenshot comes before the popup, which needs its path. If it fails, no popup opens and
    // `onResult` is never called.
    if (!trySaving([&] { screenshot = CaptureCamera(folder); })) return false;
    auto& popup = openPopup<PanelUpload>(panelUploadInstantiate);
    popup.initDelegate(screenshot.string(), gameType,
                       [onResult, &popup](const std::string& result) { onResult(popup, result == "success"); });
    return true;
}

void PaintingScreen::leave() {
    stopAnsweringRest(*this);
    // Only the change of music depends on the setting; playInGaming(false) below is called
    // regardless.
    if (Exchange::bgSound == 1) {
        audio().playBG(true);
        audio().stopCanvas();
    }
    audio().playInGaming(false);
}

}  // namespace crayons
