/*
 * Enlarges a tapped work over a fading backdrop and returns it to its place. A tap makes the slot
 * current, saves its scale and world position and starts a glide; zoomOut glides back to the saved
 * values, and putBack then restores the slot exactly. The current slot and the saved values must
 * therefore stay unchanged until the way back has ended.
 */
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
    isScale_ = true;
    currentBG_ = item.get<WorkSlot>();
    currentBG_->setLifted(true);
    v3Scale_ = item.scale;
    v3Pos_ = item.worldPosition();
    bg2_->setActive(true);
    const float factor = zoomFactor();
    glide(kZoomedPosition, {factor, factor, 1}, 1, [this] { showZoomControls(true); });
}

void PanelSelectRep::zoomOut() {
    isScale_ = false;
    showZoomControls(false);
    glide(v3Pos_, v3Scale_, 0, [this] { putBack(); });
}

void PanelSelectRep::putBack() {
    isScale_ = false;
    showZoomControls(false);
    bg2_->get<Drawable>().color.a = 0;
    bg2_->setActive(false);
    currentBG_->setLifted(false);
    currentBG_->node().scale = v3Scale_;
    currentBG_->node().setWorldPosition(v3Pos_);
}

// Dividing by the thumbnail scale and the panel's scale cancels both, as the picture is drawn
// under them. With a panel scale of 1, an image of 12.8 by 9.6 gives fitting (1, 0.75) and a
// factor of 0.7 * 0.75 / 0.235, about 2.23, which makes it 5.04 high: 70% of 7.2.
float PanelSelectRep::zoomFactor() const {
    const float length = node().scale.x;
    const float usual = std::min(length, 1.0f);
    // A screenshot from a screen of another shape would stick out of the frame at the usual size.
    const Vec2 fitting = WorkSlot::kCoveredBox * Vec2(length, 1) / currentBG_->imageSize();
    return kZoomedShare * std::min({usual, fitting.x, fitting.y}) / (WorkSlot::kThumbnailScale * length);
}

void PanelSelectRep::glide(Vec3 worldPosition, Vec3 scale, float backdropAlpha, std::function<void()> arrived) {
    LockScreen::getInstance().lockAll();
    Node& slot = currentBG_->node();
    tween::fade(*bg2_, backdropAlpha, kZoomSeconds).ease(Ease::Linear);
    tween::move(slot, worldPosition, kZoomSeconds);
    // The three tweens last equally long, so the end of this one stands for all. The lock is
    // released after the arrival step has run, not before.
    tween::scale(slot, scale, kZoomSeconds).onComplete([arrived = std::move(arrived)] {
        arrived();
        LockScreen::getInstance().unlockAll();
    });
}

void PanelSelectRep::showZoomControls(bool shown) {
    for (const auto& control : {buttonDel_, panelkuang_, kuang_}) control->setActive(shown);
}

}  // namespace crayons
