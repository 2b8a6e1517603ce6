#pragma once

#include "bake/animation.h"
#include "bake/line_layers.h"
#include "bake/picture.h"

namespace crayons {

/// Where the local coordinates of a scene object lie in the picture.
struct Frame {
    /// In SVG units.
    Vec2 origin{0, 0};
    /// SVG units in one local unit.
    float unit = kPixelsPerUnit;
    /// The z of the object in the picture.
    float depth = 0;

    Vec2 toLocal(Vec2 point) const { return (point - origin) / unit; }
    Frame movedTo(Vec2 point) const { return {point, unit, depth}; }
};

/// A scene object whose position and scale put it at `frame` when it is a child of an object at `parent`.
Json placeObject(const std::string& name, const Frame& frame, const Frame& parent);

/// Renders the elements of one picture into images, and describes the components that show them.
/// Both the picture and what is baked must outlive it.
class SceneArt {
public:
    SceneArt(Baked& baked, const Picture& picture);

    /// Pixels per SVG unit of all but the paint layers.
    float density() const { return density_; }

    /// A Sprite that shows a raster where it was drawn, for an object at `frame`.
    Json sprite(const Raster& raster, const Frame& frame, int order);
    /// A Sprite that shows nothing, but has a size in local units.
    Json bounds(Vec2 size);
    /// A Sprite of the background rectangle, centred on its object.
    Json background(const Rect& area, Element element, int order);
    /// The Sprite and the SpriteAnimator that play some clips.
    Json animated(const Elements& clips, const Frame& frame, int order);
    Json particleSystem(Element emitter, const Frame& frame, int order);
    /// The whole object of a part's line, with its paint layers.
    Json line(const Part& part, int number, const RegionMask& mask, const Frame& parent, int order);

private:
    Json picture(const Raster& raster, const Frame& frame);
    Json framesOf(const Clip& clip, const Frame& frame);

    Baked& baked_;
    const SvgFile& file_;
    std::string folder_;
    float density_;
};

}  // namespace crayons
