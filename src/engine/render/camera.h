#pragma once

#include "engine/core/math.h"
#include "engine/screen.h"

namespace crayons {

class Fields;

struct CameraSettings {
    enum class Fit {
        /// The native height fills the screen.
        Height,
        /// The screen shows as much of the native rectangle as it can without showing anything beyond it.
        Inside,
    };

    /// The size in pixels that the scene is authored for.
    Vec2 native{1280, 720};
    Fit fit = Fit::Height;
    Color background = kWhite;

    void load(const Fields& fields);
};

/// The flat view of the world, centred on its origin. Both drawing passes and all rays share it.
class Camera {
public:
    explicit Camera(const Screen& screen) : screen_(screen) {}

    CameraSettings settings;

    Affine worldToScreen() const;
    Vec2 toScreen(Vec2 world) const { return worldToScreen() * world; }
    Vec2 toWorld(Vec2 screen) const { return worldToScreen().inverse() * screen; }
    /// What the screen shows, in world units.
    Rect view() const { return {toWorld({0, 0}), toWorld(screen_.size())}; }

private:
    const Screen& screen_;
};

}  // namespace crayons
