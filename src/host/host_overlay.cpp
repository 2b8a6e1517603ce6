#include "host/host_overlay.h"

#include "engine/engine.h"
#include "engine/widgets/camera_anchor.h"

namespace crayons {

void HostOverlay::awake() {
    node().keepAcrossScenes();
    engine().sceneChanging.add(*this, [this] { fitToCamera(); });
    fitToCamera();
}

void HostOverlay::fitToCamera() {
    constexpr Vec2 kLeastView{9.6f, 7.2f};
    const Vec2 room = engine().camera.view().size() / kLeastView;
    node().scale = Vec3(Vec2(std::min(room.x, room.y)), 1);
    // Left to itself, it would follow the new camera a frame late.
    if (auto* anchor = node().tryGet<CameraAnchor>()) anchor->apply();
}

}  // namespace crayons
