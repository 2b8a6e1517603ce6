#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace crayons {

/// The geometry of a brush stroke.
struct Mathfx {
    /// A bell over the distance from the middle of a tip: about 0.94 there, and almost 0 at the tip's radius.
    static float GaussFalloff(float distance, float inRadius) {
        return std::pow(360.0f, -0.01f - std::pow(distance / inRadius, 2.5f));
    }

    /// The point of a segment that is nearest to `point`. The segment must have a length.
    static Vec2 NearestPointStrict(Vec2 lineStart, Vec2 lineEnd, Vec2 point) {
        const Vec2 along = lineEnd - lineStart;
        return lineStart + along * std::clamp(glm::dot(point - lineStart, along) / glm::dot(along, along), 0.0f, 1.0f);
    }

    static Vec2 Normalize(Vec2 p) { return p / glm::length(p); }
};

}  // namespace crayons
