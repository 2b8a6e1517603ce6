#include "engine/widgets/touches.h"

#include <cmath>
#include <utility>

#include "engine/input/box_collider.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/touch_button.h"

namespace crayons {

namespace {

ScrollArea* areaAround(const Node* node) {
    for (; node; node = node->parent()) {
        if (auto* area = node->tryGet<ScrollArea>(); area && area->running()) return area;
    }
    return nullptr;
}

}  // namespace

void Touches::dispatch(Input& input) {
    const Pointer pointer = input.pointer();
    const bool back = input.backKeyDown();
    Node* panel = modal && modal->activeInTree() ? modal.get() : nullptr;
    if (panel) input.swallow();

    if (pointer.wentDown) begin(pointer.position, panel);
    if (pointer.held) follow(pointer.position, input.slop());
    if (pointer.wentUp) end(pointer.position);
    if (panel && back) panel->trySend("onKeyCode", KeyCode::Escape);
}

void Touches::begin(Vec2 point, const Node* within) {
    pressPoint_ = point;
    scrolling_ = false;
    Node* hit = raycast(point);
    if (!hit || (within && !hit->isWithin(*within))) return;

    area_ = areaAround(hit);
    if (area_) area_->grab(point);

    auto* button = hit->tryGet<TouchButton>();
    if (!button || !button->running()) return;
    button_ = button;
    button->held_ = true;
    button->pressed.raise(*hit);
}

void Touches::follow(Vec2 point, float slop) {
    scrolling_ = area_ && (scrolling_ || std::abs(point.x - pressPoint_.x) > slop);
    if (button_) button_->held_ = !scrolling_ && raycast(point) == &button_->node();
    if (scrolling_) area_->drag(point);
}

void Touches::end(Vec2 point) {
    if (const auto area = std::exchange(area_, {})) area->letGo();
    const auto button = std::exchange(button_, {});
    if (!button) return;
    button->held_ = false;
    if (!scrolling_ && button->running() && raycast(point) == &button->node()) button->click();
}

}  // namespace crayons
