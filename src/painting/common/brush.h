#pragma once

#include <cstdint>

#include "engine/image/image.h"

// What the tools do to pixels. Paint lives in two images of one size: the colour layer, which is opaque white where
// nothing is coloured, and above it the stamp layer, which is clear where nothing is stamped. Fresh paint wipes the
// stamps over it.

namespace crayons {

/// All pixels of a mask that have exactly one colour, joined or not. The mask has the layers' size.
struct Region {
    const Image& mask;
    Pixel colour;
};

/// A round tip: full colour up to 0.9 of its radius, fading to nothing one pixel beyond it. The eraser is a white one.
struct Brush {
    Pixel colour;
    /// In pixels.
    float radius;
};

struct Segment {
    IVec2 from;
    IVec2 to;
};

/// What a tool has done.
struct Mark {
    /// Holds every pixel that it reached; empty if there was none.
    PixelRect area;
    /// How many of them were white before.
    std::int64_t covered = 0;

    explicit operator bool() const { return !area.empty(); }
};

/// Draws the brush along a segment, anywhere or only within a region. A segment without length leaves no mark.
Mark paintSegment(Image& colours, Image& stamps, Segment segment, Brush brush, const Region* within = nullptr);

Mark fillRegion(Image& colours, Image& stamps, const Region& region, Pixel colour);

/// Lays a picture over the stamp layer, centred on a pixel: anywhere, or only where `ground` is not transparent.
Mark stampPicture(Image& stamps, const Image& picture, IVec2 centre, const Image* ground = nullptr);

}  // namespace crayons
