#pragma once

#include "engine/io/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

namespace crayons {

/// A scene that has been read but is not running: no hook has been called, and dropping it has no effect.
struct Scene {
    std::string name;
    CameraSettings camera;
    /// Its children are the scene's roots.
    std::unique_ptr<Node> objects;
};

/// Both throw one message that names the file and the object.
Scene readScene(Assets& assets, const Registry& registry, const std::string& name);
std::unique_ptr<Node> readTemplate(Assets& assets, const Registry& registry, const ObjectTemplate& source);

}  // namespace crayons
