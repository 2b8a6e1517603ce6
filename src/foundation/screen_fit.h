#pragma once

#include "engine/core/math.h"

namespace crayons {

/// How a screen differs from the two shapes that scenes are authored for, 1152 by 768 (3:2) and 1280 by 720 (16:9).
/// Only its long and short sides count, so portrait and landscape give the same factors.
class ScreenFit {
public:
    explicit ScreenFit(Vec2 screen) : long_(std::max(screen.x, screen.y)), short_(std::min(screen.x, screen.y)) {}

    /// 3:2 or longer.
    bool isWide() const { return long_ * 768 >= short_ * 1152; }
    /// The share of the 3:2 base that the screen shows, across and down.
    Vec2 getXY() const { return isWide() ? Vec2{1, getOnly()} : Vec2{getOnly(), 1}; }
    /// 1 at 3:2, and less on any other shape.
    float getOnly() const { return std::min(long_ * 768, short_ * 1152) / std::max(long_ * 768, short_ * 1152); }
    /// Halfway between getOnly() and 1.
    float getHalf() const { return (1 - getOnly()) * -0.5f + 1; }
    /// The length of the screen against 16:9.
    float getOnly2() const { return long_ / (short_ / 720 * 1280); }
    /// How much larger a thing looks under the 3:2 camera than under the 16:9 one.
    float getOnly3() const { return isWide() ? long_ / (short_ / 768 * 1152) * 0.9375f : 0.9375f; }

private:
    float long_;
    float short_;
};

}  // namespace crayons
