#pragma once

#include <functional>
#include <span>

#include "engine/core/files.h"
#include "painting/common/paint_layers.h"

namespace crayons {

/// Paint and the two files that keep it.
struct LayerFiles {
    PaintLayers layers;
    Path colours;
    Path stamps;
};

/// Writes all the layers as PNG, encoding them side by side. Throws, and leaves the old files whole, if it cannot.
void saveLayers(std::span<const LayerFiles> all);

/// Writes the child's work as it is on screen, without controls, popups or tint, as "ss.jpg" in a folder, and returns
/// the file's path. Throws if it cannot.
Path CaptureCamera(const Path& folder);

/// Runs a step of saving and tells whether it worked. If it throws, the cause is logged and the host's toast says so.
bool trySaving(const std::function<void()>& step);

}  // namespace crayons
