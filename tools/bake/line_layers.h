#pragma once

#include "bake/drawing.h"

namespace crayons {

/// A region's fill, or white if it has no plain one.
Pixel referenceColor(Element region);

/// What stays on top of the paint: the outlines and ink of some lines, without what later regions cover.
Raster renderLineArt(const SvgFile& file, const Elements& lines, float density);

/// Which region of a line lies under each pixel. It is not antialiased, and reaches to the middle of the outlines.
class RegionMask {
public:
    /// Fails if the line has nothing to paint.
    RegionMask(const SvgFile& file, Element line, float density);

    const Elements& regions() const { return regions_; }
    /// One opaque colour a region, and clear around them.
    const Raster& raster() const { return raster_; }
    /// The index of the region at a pixel of raster()'s image, or -1.
    int regionAt(IVec2 pixel) const;

    /// On the same grid: opaque white in every region.
    Image blank() const;
    /// On the same grid: every region in its reference colour.
    Image colored() const;

private:
    Image filled(const std::vector<Pixel>& colors) const;

    Elements regions_;
    Raster raster_;
};

/// Fails on a region that has no room for a fingertip where it shows. The masks are one part's, back to front.
void requireTouchable(const SvgFile& file, const std::vector<RegionMask>& masks);

}  // namespace crayons
