#pragma once

#include <span>

#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "painting/common/brush.h"

namespace crayons {

/// The two textures that hold some paint (brush.h), shared with whatever shows them. A change shows in the same frame.
struct PaintLayers {
    TexturePtr colours;
    TexturePtr stamps;

    Mark paint(Segment segment, Brush brush, const Region* within = nullptr) const;
    Mark fill(const Region& region, Pixel colour) const;
    /// Stamps one of the stickers at random, at `scale` times its own size, where the colour layer is not transparent.
    /// A sticker that cannot be read is logged and leaves no mark.
    Mark stampSticker(IVec2 centre, float scale) const;
};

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
