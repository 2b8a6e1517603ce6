/*
 * Pins an object to one of nine points of the camera's view, afresh in each update.
 */
#include "engine/widgets/camera_anchor.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace crayons {

void CameraAnchor::apply() {
    const int cell = static_cast<int>(anchor);
    const Rect view = engine().camera.view();
    // Anchors count in rows of three from the lower left: MiddleRight is 5, so 5 % 3 = 2 and 5 / 3
    // = 1 give the right edge at half height.
    const Vec2 point = view.min + view.size() * Vec2(cell % 3, cell / 3) / 2.0f + offset / kPixelsPerUnit;
    const float depth = node().position.z;
    node().setWorldPosition({point, 0});
    node().position.z = depth;
}

void CameraAnchor::load(const Fields& fields) {
    fields.read("anchor", anchor,
                {"LowerLeft", "LowerCenter", "LowerRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "UpperLeft",
                 "UpperCenter", "UpperRight"});
    fields.read("offset", offset);
}

}  // namespace crayons
