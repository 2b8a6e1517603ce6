#pragma once

#include "engine/image/image.h"

namespace crayons {

/// Resizes images, spreading the rows over the processors. Both throw unless the new size is at least 1 by 1.
struct TextureScale {
    static Image Bilinear(const Image& source, IVec2 size);
    /// Takes the nearest pixel.
    static Image Point(const Image& source, IVec2 size);
};

}  // namespace crayons
