#pragma once

#include "painting/common/brush.h"

namespace crayons {

/// A line of the dinosaur picture as it is baked, about 750 pixels high, with nothing painted on it.
struct SampleLine {
    Image mask;
    Image colours;
    Image stamps;
    /// The centre of mass of its largest region.
    IVec2 middle;

    SampleLine();

    Region largestRegion() const { return {mask, largest_}; }
    /// Colours it as a child would: fills, with scribbles over them.
    void colourIn();

private:
    Pixel largest_;
};

}  // namespace crayons
