#pragma once

#include "engine/image/image.h"

// The forms in which images go to the graphics card.

namespace crayons {

/// Colours times alpha, so that filtering draws no fringe from pixels that cannot be seen.
Image premultiplied(Image image);

/// A premultiplied image at half its size, rounded up: an odd last row or column counts twice.
Image halved(const Image& image);

/// No pixel differs visibly from its neighbours, as in a sky, so there is nothing for filtering to smooth.
bool isGentle(const Image& image);

}  // namespace crayons
