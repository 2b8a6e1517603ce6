/*
 * Shrinks a button while it is held, and on a click sends the handler to the target before raising
 * the signal. Touches sets held_ and calls click().
 */
#include "engine/widgets/touch_button.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace crayons {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.06f;

}  // namespace

void TouchButton::load(const Fields& fields) {
    fields.read("press", showsPress_);
    fields.read("deliberate", deliberate_);
    fields.read("handler", handler_);
    fields.read("target", target_);
    if (handler_.empty()) return;
    // Checked while loading, so that a wrong handler name fails there and not at the first tap.
    const auto answers = [&](const auto& component) { return component->exposes(handler_); };
    if (!target_ || std::ranges::none_of(target_->components(), answers)) {
        throw std::runtime_error("its target has no operation \"" + handler_ + "\"");
    }
}

void TouchButton::update() {
    if (!showsPress_) return;
    // The whole shrink takes kPressSeconds: with frames of 0.02 s a step is 0.1 / 3, so three
    // frames lead from 1 to 0.9.
    const float step = (1 - kPressedScale) * engine().deltaTime() / kPressSeconds;
    node().drawScale = std::clamp(node().drawScale + (held_ ? -step : step), kPressedScale, 1.0f);
}

// World::update() skips a component that is not running, so the scale cannot ease back and is
// reset at once.
void TouchButton::onDisable() {
    held_ = false;
    node().drawScale = 1;
}

void TouchButton::click() {
    if (target_ && !handler_.empty()) target_->send(handler_, Ref<Node>(node()));
    clicked.raise(node());
}

}  // namespace crayons
