/*
 * Draws a picture at its own scale, or stretched over a rectangle in nine parts whose corners keep
 * their size. Loading reads the shared drawable fields first, then the picture.
 */
#include "engine/render/sprite.h"

#include <array>

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace crayons {

void Sprite::setSprite(const std::string& name) { frame = engine().assets.sprite(name); }

void Sprite::draw(const Painter& painter) {
    if (frame.texture) painter.transformed(Affine::of({0, 0}, 0, scale)).draw(frame.texture, frame.bounds(), color);
}

void Sprite::load(const Fields& fields) {
    Drawable::load(fields);
    fields.read("sprite", frame);
    fields.read("scale", scale);
    bool editable = false;
    fields.read("editable", editable);
    // Comes after the frame is read, because the frame's name picks the texture.
    if (editable) frame.texture = fields.assets().editableTexture(frame.name);
}

void SlicedSprite::draw(const Painter& painter) {
    const Rect outer = bounds();
    if (!frame.texture) return painter.draw(nullptr, outer, color);

    const Vec2 low{frame.border[0], frame.border[1]};
    const Vec2 high{frame.border[2], frame.border[3]};
    // The inner edges stop at the origin when the borders do not fit. With borders of 0.5, a width
    // of 2 gives -1, -0.5, 0.5, 1, but a width of 0.6 gives -0.3, 0, 0, 0.3 and an empty middle.
    const std::array<Vec2, 4> edges{outer.min, glm::min(outer.min + low, 0.0f), glm::max(outer.max - high, 0.0f),
                                    outer.max};
    const std::array<Vec2, 4> cuts{Vec2(0), low / frame.size, 1.0f - high / frame.size, Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& grid, int x, int y) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) painter.draw(frame.texture, cell(edges, x, y), color, cell(cuts, x, y));
    }
}

void SlicedSprite::load(const Fields& fields) {
    Drawable::load(fields);
    fields.read("sprite", frame);
    fields.need("size", size);
}

}  // namespace crayons
