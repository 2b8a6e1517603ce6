#pragma once

#include "bake/raster.h"
#include "bake/svg.h"

namespace crayons {

/// A private copy of some elements of an SVG file, with the groups around them and the styles and definitions that
/// they need. It can be changed freely and then rendered. The file must outlive it.
class Drawing {
public:
    /// The elements come in document order, and none lies inside another.
    Drawing(const SvgFile& file, const Elements& elements);

    Element root() const { return document_.document_element(); }
    void addCss(const std::string& rules);

    /// An area in SVG units, stretched over `size` pixels.
    Image render(const Rect& area, IVec2 size, Pixel background = kClearPixel);
    /// All pixels of a grid that touch an area.
    Raster render(const Rect& area, float density, Pixel background = kClearPixel);
    /// All that it draws, trimmed.
    Raster render(float density);
    /// A slightly generous box around all that it draws; empty if that is nothing.
    Rect roughBounds();

private:
    void addDefinitions();

    const SvgFile& file_;
    Element blamed_;
    pugi::xml_document document_;
};

}  // namespace crayons
