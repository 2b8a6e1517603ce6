#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace crayons {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

/// Native pixels, and texture pixels at scale 1, in one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// An upright rectangle that includes `min` and excludes `max`.
template <class V>
struct Box {
    V min{0};
    V max{0};

    static Box around(V center, V size) { return {center - size / V(2), center + size / V(2)}; }

    V size() const { return max - min; }
    V center() const { return (min + max) / V(2); }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool contains(V p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Box intersected(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box united(const Box& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool operator==(const Box&) const = default;
};

using Rect = Box<Vec2>;
using PixelRect = Box<IVec2>;

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine of(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), *this * inner.origin};
    }
    Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 scale() const { return {glm::length(x), glm::length(y)}; }
    /// Not a number throughout if the map flattens the plane, so that nothing tests as inside.
    Affine inverse() const;
    /// The upright box around the image of a rectangle.
    Rect bounds(const Rect& rect) const;
    bool operator==(const Affine&) const = default;
};

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};

}  // namespace crayons
