#pragma once

#include "engine/render/drawable.h"

namespace crayons {

/// Shows one picture.
class Sprite final : public Drawable {
public:
    SpriteFrame frame;
    /// The picture's own scale, which the object's children do not share.
    Vec2 scale{1};

    /// Shows the app's sprite of that name. Throws if there is none.
    void setSprite(const std::string& name);

    Rect bounds() const override { return Affine::of({0, 0}, 0, scale).bounds(frame.bounds()); }
    void draw(const Painter& painter) override;
    void load(const Fields& fields) override;
};

/// Fills a rectangle about the object's origin, stretching only the middle of its picture; or with a plain colour.
class SlicedSprite final : public Drawable {
public:
    SpriteFrame frame;
    Vec2 size{1};

    Rect bounds() const override { return Rect::around({0, 0}, size); }
    void draw(const Painter& painter) override;
    void load(const Fields& fields) override;
};

}  // namespace crayons
