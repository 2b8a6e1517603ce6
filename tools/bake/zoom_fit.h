#pragma once

#include <array>
#include <optional>

#include "bake/raster.h"
#include "painting/colouring/picture_fit.h"

namespace crayons {

/// How many pixels an SVG unit of a picture covers in the overview, at 1920 by 1080.
float overviewDensity(int picture);

struct ZoomFit {
    /// The point of the part, in SVG units, that goes to kZoomedPartPosition.
    Vec2 origin;
    /// How many times larger than in the overview the part is then shown, for each range of kZoomAspects.
    std::array<float, kZoomRanges> magnification{};
    /// The same on screens with a cut-out, where the controls stand further in.
    std::array<float, kZoomRanges> besideCutout{};
};

/// The largest zooms at which the visible pixels of a part stay on the screen and clear of the controls. Unless it is
/// given, the origin is chosen too: at the part's middle or a little below it.
ZoomFit fitZoom(int picture, const Raster& part, std::optional<Vec2> origin);

}  // namespace crayons
