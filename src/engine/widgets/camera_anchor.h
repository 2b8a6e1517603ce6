#pragma once

#include "engine/scene/node.h"

namespace crayons {

enum class Anchor {
    LowerLeft,
    LowerCenter,
    LowerRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    UpperLeft,
    UpperCenter,
    UpperRight,
};

/// Keeps its object at a corner, edge or the middle of the camera's view for as long as it is enabled.
class CameraAnchor final : public Component {
public:
    Anchor anchor = Anchor::MiddleCenter;
    /// In the camera's native pixels.
    Vec2 offset{0};

    /// Moves the object now, even while switched off. Its depth stays.
    void apply();

    void load(const Fields& fields) override;

private:
    void onEnable() override { apply(); }
    void update() override { apply(); }
};

}  // namespace crayons
