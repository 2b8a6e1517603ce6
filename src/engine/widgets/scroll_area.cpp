/*
 * Slides the content along local x. While a finger holds it, drag() places it directly and
 * measures its speed; after letGo(), update() carries that speed on, brakes it and eases the
 * content back between its ends. A set grip_ means that the content is held, and update() then
 * leaves it alone.
 */
#include "engine/widgets/scroll_area.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace crayons {
namespace {

/// How far the content can be pulled past an end.
constexpr float kMostOverscroll = 1.2f;
constexpr float kMostSpeed = 40;
constexpr float kRestSpeed = 0.05f;
constexpr float kRestDistance = 0.002f;
/// Rates of exponential decay, a second.
constexpr float kFriction = 3.5f;
constexpr float kBrakePastEnd = 30;
constexpr float kSpring = 14;
constexpr float kSpeedMemory = 25;

// The share that is left after this frame, so that motion looks alike at different frame rates.
float decay(float rate) { return std::exp(-rate * engine().deltaTime()); }

}  // namespace

void ScrollArea::scrollTo(float x) {
    content->position.x = withinEnds(x);
    velocity_ = 0;
    grip_.reset();
}

void ScrollArea::load(const Fields& fields) {
    fields.need("content", content);
    fields.need("visibleLength", visibleLength);
    fields.need("contentLength", contentLength);
}

void ScrollArea::grab(Vec2 point) {
    grip_ = content->position.x - localX(point);
    velocity_ = 0;
}

void ScrollArea::drag(Vec2 point) {
    if (!grip_) return;
    const float pulled = *grip_ + localX(point);
    const float beyond = pulled - withinEnds(pulled);
    // Past an end the content lags behind the finger and never gets as far as kMostOverscroll: a
    // pull of 1.2 beyond moves it 0.6, one of 3.6 moves it 0.9.
    const float x = withinEnds(pulled) + beyond / (1 + std::abs(beyond) / kMostOverscroll);
    const float speed = std::clamp((x - content->position.x) / engine().deltaTime(), -kMostSpeed, kMostSpeed);
    // Blended with the earlier speed, so that one jerky frame does not decide the throw.
    velocity_ = std::lerp(speed, velocity_, decay(kSpeedMemory));
    content->position.x = x;
}

void ScrollArea::update() {
    if (grip_) return;
    float& x = content->position.x;
    x += velocity_ * engine().deltaTime();
    const float end = withinEnds(x);
    velocity_ = std::abs(velocity_) < kRestSpeed ? 0 : velocity_ * decay(x == end ? kFriction : kBrakePastEnd);
    x = std::abs(x - end) < kRestDistance ? end : std::lerp(end, x, decay(kSpring));
}

float ScrollArea::localX(Vec2 screenPoint) const {
    return (node().toWorld().inverse() * engine().camera.toWorld(screenPoint)).x;
}

float ScrollArea::withinEnds(float x) const {
    // Content shorter than the visible part gets 0 for both bounds, which pins it and keeps them
    // in order: for lengths 5 and 3, min(0, 2) is 0.
    return std::clamp(x, std::min(0.0f, visibleLength - contentLength), 0.0f);
}

}  // namespace crayons
