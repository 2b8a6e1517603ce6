#pragma once

#include "engine/image/image.h"

namespace crayons {

/// Where the pieces of a share image go, in pixels.
struct ShareLayout {
    /// The whole image, which the frame fills.
    IVec2 size;
    /// The work, which lies in the middle.
    IVec2 workSize;
    /// The lower left corner of the badge, whose size follows the work's height.
    IVec2 badgeCorner;
};

/// The work under its frame and the badge over both, on white. Throws if a piece is empty or does not fit.
Image composeShareImage(const Image& work, const Image& frame, const Image& badge, const ShareLayout& layout);

}  // namespace crayons
