/*
 * Queues pointer events as they arrive and hands them out one per frame. press, move and release
 * follow a single contact and ignore others until it lifts; beginFrame then moves the oldest event
 * into pointer_. Keys are not spread out: all that came in show together for one frame.
 */
#include "engine/input/input.h"

#include <utility>

namespace crayons {

void Input::press(Contact contact, Vec2 position) {
    if (contact_) return;
    contact_ = contact;
    restingAt_ = contact == kMouse ? std::nullopt : std::optional(position);
    waiting_.push_back({Action::Press, position});
}

void Input::move(Contact contact, Vec2 position) {
    if (contact_ != contact || (restingAt_ && glm::distance(*restingAt_, position) <= slop_)) return;
    restingAt_.reset();
    // A newer move replaces the one waiting, so moves do not pile up, but presses and releases are
    // kept.
    if (!waiting_.empty() && waiting_.back().action == Action::Move) waiting_.pop_back();
    waiting_.push_back({Action::Move, position});
}

void Input::release(Contact contact) {
    if (contact_ != contact) return;
    contact_.reset();
    // The empty position is never used: beginFrame copies one only while the pointer is held.
    waiting_.push_back({Action::Release, {}});
}

void Input::beginFrame() {
    swallowed_ = false;
    keys_ = std::exchange(waitingKeys_, {});
    pointer_.wentDown = pointer_.wentUp = false;
    if (waiting_.empty()) return;

    // One event a frame: even the quickest flick is seen going down, moving and lifting.
    const Event event = waiting_.front();
    waiting_.pop_front();
    pointer_.wentDown = event.action == Action::Press;
    pointer_.wentUp = event.action == Action::Release;
    pointer_.held = !pointer_.wentUp;
    if (pointer_.held) pointer_.position = event.position;
}

}  // namespace crayons
