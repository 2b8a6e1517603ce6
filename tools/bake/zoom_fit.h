#pragma once

#include <optional>

#include "bake/raster.h"

namespace crayons {

/// How many pixels an SVG unit of a picture covers in the overview, at 1920 by 1080.
float overviewDensity(int picture);

struct ZoomFit {
    /// The point of the part, in SVG units, that goes to kZoomedPartPosition.
    Vec2 origin;
    /// How many times larger than in the overview the part is then shown.
    float magnification;
    /// The same on a screen where a cut-out cramps it.
    float besideCutout = 0;
};

/// The largest zoom at which the visible pixels of a part stay on the screen and clear of the controls, on every
/// screen from 4:3 to 21:9. Unless it is given, the origin is chosen too: at the part's middle or a little below it.
ZoomFit fitZoom(int picture, const Raster& part, std::optional<Vec2> origin);

}  // namespace crayons
