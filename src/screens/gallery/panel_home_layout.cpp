#include <cmath>

#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_animator.h"
#include "engine/widgets/scroll_area.h"
#include "foundation/exchange.h"
#include "screens/backdrop.h"
#include "screens/gallery/panel_home.h"

namespace crayons {
namespace {

// World units.
constexpr float kFirstColumnX = -3.48f;
constexpr float kColumnPitch = 2.77f;
constexpr float kUpperRowY = 0.9f;
constexpr float kLowerRowY = -1.7f;
constexpr float kButtonWidth = 2.6f;
constexpr float kLeastMargin = 0.35f;
/// A column that shows between this much and that much of itself is plainly cut off.
constexpr float kLeastPeek = 0.6f;
constexpr float kMostPeek = 1.9f;

constexpr Vec3 kPulseScale{1.2f, 1.2f, 1};
constexpr float kPulseSeconds = 0.6f;
/// Lifts the pulsing button over its neighbours.
constexpr int kPulseOrder = 10;

Vec3 slotPosition(int slot) {
    const int column = slot / 2;
    return {kFirstColumnX + static_cast<float>(column) * kColumnPitch, slot % 2 == 0 ? kUpperRowY : kLowerRowY, 0};
}

/// The room before the first column with which the edge of a view that wide cuts through a later one. That is what
/// tells a child that there are more pictures.
float peekingMargin(float viewWidth) {
    const float peek = std::fmod(viewWidth - kLeastMargin, kColumnPitch);
    if (peek >= kLeastPeek && peek <= kMostPeek) return kLeastMargin;
    return kLeastMargin + std::fmod(peek - kMostPeek + kColumnPitch, kColumnPitch);
}

}  // namespace

void PanelHome::UIAlignment() {
    stretchToScreen(*bg_);

    const Camera& camera = engine().camera;
    const Rect safe = engine().screen.safeArea();
    const float left = camera.toWorld(safe.min).x;
    const float margin = peekingMargin(camera.view().max.x - left);
    node().position.x = left + margin + kButtonWidth / 2 - kFirstColumnX;

    const float lastColumnX = slotPosition(static_cast<int>(seq_.size()) - 1).x;
    auto& area = node().get<ScrollArea>();
    area.visibleLength = camera.toWorld(safe.max).x - left;
    area.contentLength = margin + lastColumnX - kFirstColumnX + kButtonWidth + kLeastMargin;
}

void PanelHome::layOutButtons() {
    for (int slot = 0; const int picture : seq_) {
        content().child(kPicturePrefix + std::to_string(picture)).position = slotPosition(slot++);
    }
    for (const Ref<Node>& button : buttons_) {
        button->get<BoxCollider>().setEnabled(true);
        button->get<SpriteAnimator>().play();
        if (button->name != Exchange::CanvasName) continue;
        button->add<Canvas>().order = kPulseOrder;
        tween::scale(*button, kPulseScale, kPulseSeconds).yoyo();
    }
}

}  // namespace crayons
