#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/fields.h"

namespace crayons {

/// Stretches a texture over a rectangle about the object's origin. Without a texture it shows nothing.
class RawImage final : public Drawable {
public:
    TexturePtr texture;
    Vec2 size{1};

    Rect bounds() const override { return Rect::around({0, 0}, size); }
    void draw(const Painter& painter) override {
        if (texture) painter.draw(texture, bounds(), color);
    }
    void load(const Fields& fields) override {
        Drawable::load(fields);
        fields.read("texture", texture);
        fields.need("size", size);
    }
};

}  // namespace crayons
