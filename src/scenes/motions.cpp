/*
 * Turns each named movement into tweens on the object itself, which is why a later call can pause,
 * resume or kill them knowing only the object.
 */
#include "scenes/motions.h"

#include "engine/render/particle_system.h"

namespace crayons {

void sway(Node& object, float degrees, float seconds) { tween::turn(object, {0, 0, degrees}, seconds).yoyo(); }

// A full turn ends at the angle it began from, so the repeats join without a jump.
void spin(Node& object, int direction, float seconds) {
    tween::turnLocal(object, {0, 0, 360 * direction}, seconds).relative().fullTurn().repeat();
}

void drift(Node& object, float distance, float seconds) {
    tween::moveLocalX(object, distance, seconds).relative().yoyo();
}

void bob(Node& object, float distance, float seconds) {
    tween::moveLocalY(object, distance, seconds).relative().yoyo();
}

// The first leg starts wherever the object stands. The callback runs after this function has
// returned, so it copies the numbers but refers to the object, which must still exist then.
void cross(Node& object, float firstSeconds, float start, float end, float seconds) {
    tween::moveLocalX(object, end, firstSeconds).onComplete([=, &object] {
        object.position.x = start;
        tween::moveLocalX(object, end, seconds).repeat();
    });
}

// The endless tween has to go first, or it would go on turning the object against this one.
void straighten(Node& object) {
    tween::kill(object);
    tween::turn(object, {0, 0, 0}, 0.9f);
}

void settle(Node& object, float seconds) {
    tween::kill(object);
    tween::moveLocalY(object, 0, seconds);
}

void pauseMotion(const Node& object) {
    tween::pause(object);
    if (auto* animator = object.tryGet<SpriteAnimator>()) animator->pause();
    if (auto* particles = object.tryGet<ParticleSystem>()) particles->pause();
}

void resumeMotion(const Node& object) {
    tween::play(object);
    if (auto* animator = object.tryGet<SpriteAnimator>()) animator->resume();
    if (auto* particles = object.tryGet<ParticleSystem>()) particles->play();
}

void Snowflakes::start(Node& flake) const { spin(flake, directions_[indexOf(flake)], randomRange(7.0f, 10.0f)); }

void Snowflakes::reverse(Node& flake) {
    if (const std::size_t index = indexOf(flake); index != kOther) directions_[index] *= -1;
    tween::kill(flake);
    start(flake);
}

// For example, "snow3" gives index 2. Names under five characters count as '0' and so get kOther.
std::size_t Snowflakes::indexOf(const Node& flake) {
    const char digit = flake.name.size() > 4 ? flake.name[4] : '0';
    return digit >= '1' && digit <= '4' ? digit - '1' : kOther;
}

}  // namespace crayons
