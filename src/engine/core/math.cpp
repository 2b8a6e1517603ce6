/*
 * Builds and inverts maps of the plane, and finds the boxes around what they map.
 */
#include "engine/core/math.h"

#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

namespace crayons {

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sin = std::sin(glm::radians(degrees));
    const float cos = std::cos(glm::radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    const float k = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    Affine result{Vec2{y.y, -x.y} * k, Vec2{-y.x, x.x} * k};
    // Chosen so that the inverse sends the old origin back to zero.
    result.origin = -result.direction(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Absolute values keep the size positive: a quarter turn makes a 4 by 2 box 2 by 4.
    return Rect::around(*this * rect.center(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

}  // namespace crayons
