/*
 * Checks the camera's settings and derives the world-to-screen transform from them, with the
 * world's origin at the middle of the screen.
 */
#include "engine/render/camera.h"

#include "engine/scene/fields.h"

namespace crayons {

void CameraSettings::load(const Fields& fields) {
    fields.read("native", native);
    fields.read("fit", fit, {"height", "inside"});
    fields.read("background", background);
    if (native.x < 1 || native.y < 1) throw std::runtime_error("native: too small");
}

Affine Camera::worldToScreen() const {
    const Vec2 size = screen_.size();
    const Vec2 ratio = size / settings.native;
    // Native 1280x720 on a 1600x720 screen zooms by 1 for Height, by 1.25 otherwise.
    const float zoom = settings.fit == CameraSettings::Fit::Height ? ratio.y : std::max(ratio.x, ratio.y);
    return Affine::of(size / 2.0f, 0, Vec2(zoom * kPixelsPerUnit));
}

}  // namespace crayons
