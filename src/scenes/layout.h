#pragma once

#include "engine/scene/node.h"
#include "foundation/screen_fit.h"

namespace crayons {

/// The terms in which a picture adapts to the screen's shape. All three factors are 1 at 3:2 and less elsewhere.
struct Layout {
    /// 3:2 or longer.
    bool wide;
    /// 0.84 at 16:9.
    float r;
    /// Half as far from 1 as r.
    float m;
    /// Twice as far from 1 as r. Pictures divide by it, so beyond 21:9 it stops falling.
    float k;

    explicit Layout(const ScreenFit& screen)
        : wide(screen.isWide()), r(screen.getOnly()), m(screen.getHalf()), k(std::max(2 * r - 1, 0.25f)) {}
};

/// Multiplies an object's local x and y, which moves it away from the middle of the picture or towards it.
inline void shift(Node& object, float x, float y) {
    object.position = {object.position.x * x, object.position.y * y, 0};
}

/// Scales an object evenly, from its x scale.
inline void shrink(Node& object, float factor) { object.scale = {Vec2(object.scale.x * factor), 1}; }

/// Multiplies an object's y scale, and makes its other scales 1.
inline void flatten(Node& object, float factor) { object.scale = {1, object.scale.y * factor, 1}; }

}  // namespace crayons
