#pragma once

#include "engine/render/drawable.h"
#include "engine/render/font.h"

namespace crayons {

/// Text, rasterised at the size it has on screen. The object's origin is its middle, or the middle of its left edge.
class Text final : public Drawable {
public:
    /// UTF-8, with line breaks and `<color=#rrggbb>...</color>`.
    std::string text;
    /// One em, in world units.
    float size = 0.4f;
    /// The most width before a line breaks; 0 for no limit.
    float wrap = 0;
    TextAlign align = TextAlign::Center;
    bool bold = false;

    Rect bounds() const override;
    void draw(const Painter& painter) override;
    void load(const Fields& fields) override;

private:
    /// Brings the cached raster up to date for a view that shows a local unit this many pixels high.
    void rasterise(float pixelsPerUnit) const;

    mutable TextBlock shown_;
    mutable TexturePtr texture_;
    mutable Rect bounds_;
};

}  // namespace crayons
