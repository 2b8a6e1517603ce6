/*
 * Turns the pointer's state in each frame into presses, drags and clicks. begin() picks the button
 * and the scroll area under the finger, follow() decides whether the press has become a scroll,
 * and end() lets go of both and clicks only if it has not. dispatch() calls them in that order, so
 * a press and its release within one frame still make a tap.
 */
#include "engine/widgets/touches.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/touch_button.h"

namespace crayons {
namespace {

/// How soon and how near, as a share of the screen's height, a press must follow another to be its echo.
constexpr double kDoubleTapSeconds = 0.5;
constexpr float kDoubleTapReach = 0.06f;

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
    // Comes after the pointer and the back key have been read, so the panel still gets what later
    // readers no longer see.
    if (panel) input.swallow();
    if (back) pressTime_.reset();

    if (pointer.wentDown) begin(pointer.position, panel);
    if (pointer.held) follow(pointer.position, input.slop());
    if (pointer.wentUp) end(pointer.position);
    if (panel && back) panel->trySend("onKeyCode", KeyCode::Escape);
}

void Touches::begin(Vec2 point, const Node* within) {
    scrolling_ = false;
    Node* hit = raycast(point);
    // Asked before the return below, so that a press on nothing or outside the panel also counts
    // towards a run of quick taps.
    const bool spilled = spillsOver(point, hit);
    if (!hit || (within && !hit->isWithin(*within))) return;

    area_ = areaAround(hit);
    if (area_) area_->grab(point);

    auto* button = hit->tryGet<TouchButton>();
    if (!button || !button->running() || (spilled && button->deliberate_)) return;
    button_ = button;
    button->held_ = true;
    button->pressed.raise(*hit);
}

bool Touches::spillsOver(Vec2 point, Node* hit) {
    const double now = engine().time();
    const float reach = kDoubleTapReach * static_cast<float>(engine().screen.size().y);
    const bool again = pressTime_ && now - *pressTime_ < kDoubleTapSeconds && glm::distance(point, pressPoint_) < reach;
    pressTime_ = now;
    pressPoint_ = point;
    // Within a run the first object stays noted. If a tap on A brings up B under the finger, a
    // second press 0.2 s later hits B while firstTapped_ is still A, so it spills over. Each press
    // restarts the time limit, so a run may last longer than kDoubleTapSeconds.
    if (!again) firstTapped_ = hit;
    return firstTapped_.get() != hit;
}

void Touches::follow(Vec2 point, float slop) {
    // Once begun, a scroll lasts until the next press, even if the finger returns to where it
    // started. Only sideways travel counts.
    scrolling_ = area_ && (scrolling_ || std::abs(point.x - pressPoint_.x) > slop);
    if (button_) button_->held_ = !scrolling_ && raycast(point) == &button_->node();
    if (scrolling_) area_->drag(point);
}

void Touches::end(Vec2 point) {
    if (const auto area = std::exchange(area_, {})) area->letGo();
    // Emptied before click() runs, so its handlers find no press still in progress.
    const auto button = std::exchange(button_, {});
    if (!button) return;
    button->held_ = false;
    if (!scrolling_ && button->running() && raycast(point) == &button->node()) button->click();
}

}  // namespace crayons
