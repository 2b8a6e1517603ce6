#pragma once

#include "engine/core/math.h"

// How large line art is shown in free drawing. The baker sizes the templates by the same rules.

namespace crayons {

/// A template is shown at this share of its ItemFreeScale, but never higher than kMostGuideHeight world units.
inline constexpr float kGuideShare = 0.85f;
inline constexpr float kMostGuideHeight = 4.8f;

/// The world units in the middle of the screen that the buttons and a raised crayon leave free at 4:3.
inline constexpr Vec2 kGuideRoom{6.2f, 4.2f};

}  // namespace crayons
