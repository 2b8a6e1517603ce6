/*
 * Turns scene data into tweens: start() makes one for each part that load() found, and time()
 * gives them all the same delay, easing and optional yoyo.
 */
#include "screens/motion.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace crayons {

void Motion::load(const Fields& fields) {
    if (fields.has("move")) fields.need("move", move_.emplace());
    if (fields.has("turn")) fields.need("turn", turn_.emplace());
    if (fields.has("scale")) fields.need("scale", scale_.emplace());
    fields.need("seconds", seconds_);
    fields.read("delay", delay_);
    fields.read("ease", ease_, {"Linear", "InQuad", "OutQuad", "InOutQuad", "OutBack"});
    fields.read("yoyo", yoyo_);
}

void Motion::start() {
    if (move_) time(tween::moveLocal(node(), *move_, seconds_).relative());
    if (turn_) time(tween::turnLocal(node(), {0, 0, *turn_}, seconds_).relative().fullTurn());
    if (scale_) time(tween::scale(node(), {*scale_, *scale_, 1}, seconds_));
}

void Motion::time(Tween& tween) const {
    tween.delay(delay_).ease(ease_);
    if (yoyo_) tween.yoyo();
}

void PopIn::onEnable() {
    constexpr float kFromScale = 0.8f, kSeconds = 0.25f;
    const auto grow = [&node = node()](float progress) { node.drawScale = std::lerp(kFromScale, 1.0f, progress); };
    // Applied at once, so that the object is not drawn at full size before the first tween step.
    grow(0);
    // OutBack overshoots before it settles: a progress of 1.1 gives 0.8 + 0.2 * 1.1 = 1.02.
    engine().tweens.add(node(), kSeconds, [grow](const Tween&) { return grow; }).ease(Ease::OutBack);
}

}  // namespace crayons
