#pragma once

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
    /// Frees the memory of paint that is safe in the files which its textures load from.
    void releasePixels() const;
};

}  // namespace crayons
