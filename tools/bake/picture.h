#pragma once

#include "bake/baked.h"
#include "bake/svg.h"
#include "bake/zoom_fit.h"

namespace crayons {

/// One thing to colour.
struct Part {
    /// "itemK".
    std::string name;
    Element element;
    /// Back to front.
    Elements lines;
    /// Around its lines, in SVG units.
    Rect box;
    /// Mask pixels per SVG unit.
    float density;
    ZoomFit zoom;
};

/// The source of a picture (docs/pictures.md), read and checked.
struct Picture {
    explicit Picture(const Path& source);

    /// The part that an element is, or null.
    const Part* partAt(Element element) const;
    /// An object's data-pivot, in the coordinates of the whole drawing.
    Vec2 pivotOf(Element element) const;

    SvgFile file;
    int number;
    /// By number, from 1.
    std::vector<Part> parts;
};

/// Whether the picture's controller holds a reference to the element.
bool isBound(Element element);
/// Whether it is hidden until the controller shows it.
bool startsHidden(Element element);

/// The picture's scene, line-art templates, characters and gallery cover.
Baked bakePicture(const Path& source);

}  // namespace crayons
