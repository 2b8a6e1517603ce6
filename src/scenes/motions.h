#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/render/sprite_animator.h"

// The few movements that all pictures are made of. Distances are local, angles are degrees anticlockwise.

namespace crayons {

inline SpriteAnimator& animatorOf(const Node& object) { return object.get<SpriteAnimator>(); }

/// Turns to an angle and back, without end.
void sway(Node& object, float degrees, float seconds);
/// Full turns without end: anticlockwise for a direction of 1, clockwise for -1.
void spin(Node& object, int direction, float seconds);
/// Moves sideways, or up, by a distance and back, without end.
void drift(Node& object, float distance, float seconds);
void bob(Node& object, float distance, float seconds);
/// Moves to x = `end`, and from then on crosses from `start` to `end` again and again.
void cross(Node& object, float firstSeconds, float start, float end, float seconds);

/// Both end the object's movement and bring it to rest: upright, or at y = 0.
void straighten(Node& object);
void settle(Node& object, float seconds = 1);

/// Both reach an object's tweens, its sprite animation and its particles.
void pauseMotion(const Node& object);
void resumeMotion(const Node& object);

/// Four things, named with a digit as their fifth character, that spin the other way at each tap.
class Snowflakes {
public:
    /// Sets one spinning in its current direction.
    void start(Node& flake) const;
    void reverse(Node& flake);

private:
    /// Flakes with any other name share a last entry that never changes.
    static constexpr std::size_t kOther = 4;

    static std::size_t indexOf(const Node& flake);

    std::array<int, kOther + 1> directions_{1, -1, 1, -1, 1};
};

}  // namespace crayons
