#include "foundation/audio_manager.h"
#include "foundation/lock_screen.h"
#include "foundation/ui_adaptation.h"
#include "screens/works/panel_select_rep.h"

namespace crayons {
namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr Vec3 kZoomedPosition{0, 0.33f, -1};
/// The share of the screen's width and height that a zoomed work may take.
constexpr float kZoomedShare = 0.7f;

}  // namespace

void PanelSelectRep::onButtonBG(Node& item) {
    audio().playButton(kClickLinger);
    isScale = true;
    currentBG = item.get<WorkSlot>();
    currentBG->setLifted(true);
    v3Scale = item.scale;
    v3Pos = item.worldPosition();
    bg2->setActive(true);
    const float factor = zoomFactor();
    glide(kZoomedPosition, {factor, factor, 1}, 1, [this] { showZoomControls(true); });
}

void PanelSelectRep::zoomOut() {
    isScale = false;
    showZoomControls(false);
    glide(v3Pos, v3Scale, 0, [this] { putBack(); });
}

void PanelSelectRep::putBack() {
    isScale = false;
    showZoomControls(false);
    bg2->get<Drawable>().color.a = 0;
    bg2->setActive(false);
    currentBG->setLifted(false);
    currentBG->node().scale = v3Scale;
    currentBG->node().setWorldPosition(v3Pos);
}

float PanelSelectRep::zoomFactor() const {
    const float length = node().scale.x;
    const float usual = std::min(length, 1.0f);
    // A screenshot from a screen of another shape would stick out of the frame at the usual size.
    const Vec2 fitting = WorkSlot::kCoveredBox * Vec2(length, 1) / currentBG->imageSize();
    return kZoomedShare * std::min({usual, fitting.x, fitting.y}) / (WorkSlot::kThumbnailScale * length);
}

void PanelSelectRep::glide(Vec3 worldPosition, Vec3 scale, float backdropAlpha, std::function<void()> arrived) {
    LockScreen::getInstance().lockAll();
    Node& slot = currentBG->node();
    tween::fade(*bg2, backdropAlpha, kZoomSeconds).ease(Ease::Linear);
    tween::move(slot, worldPosition, kZoomSeconds);
    tween::scale(slot, scale, kZoomSeconds).onComplete([arrived = std::move(arrived)] {
        arrived();
        LockScreen::getInstance().unlockAll();
    });
}

void PanelSelectRep::showZoomControls(bool shown) {
    for (const auto& control : {buttonDel, panelkuang, kuang}) control->setActive(shown);
}

}  // namespace crayons
