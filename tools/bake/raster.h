#pragma once

#include <vector>

#include "engine/image/image.h"

namespace crayons {

/// An image that knows its place in a drawing. Rasters of one density lie on one grid, so they line up to the pixel.
struct Raster {
    Image image;
    /// Where the image's lower left corner lies on the grid.
    IVec2 corner{0, 0};
    /// Pixels per SVG unit.
    float density = 1;

    bool empty() const { return image.pixels().empty(); }
    PixelRect block() const { return {corner, corner + image.size()}; }
    /// In SVG units.
    Rect area() const { return {Vec2(block().min) / density, Vec2(block().max) / density}; }

    /// Cut down to what is visible, and a clear rim for the texture filter to fade into. Empty if nothing is.
    Raster trimmed() const;
    /// Trimmed, and cut apart wherever that spares the renderer a large empty stretch.
    std::vector<Raster> pieces() const;
};

template <class V>
Box<V> grown(const Box<V>& box, typename V::value_type margin) {
    return {box.min - margin, box.max + margin};
}

}  // namespace crayons
