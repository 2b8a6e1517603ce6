/*
 * Renders text into a texture at its size in screen pixels and keeps it until the text, its style
 * or its rounded size changes. Both asking for the bounds and drawing refresh that raster first,
 * since the bounds follow from its size.
 */
#include "engine/render/text.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace crayons {
namespace {

/// See Assets::charge(). It stands for the drawing of one glyph at the largest size.
constexpr std::size_t kCostPerByte = 64 << 10;

}  // namespace

Rect Text::bounds() const {
    rasterise((engine().camera.worldToScreen() * node().toWorld()).scale().y);
    return bounds_;
}

void Text::draw(const Painter& painter) {
    rasterise(painter.toScreen.scale().y);
    // On whole pixels, so that filtering does not blur the strokes.
    Painter snapped = painter;
    // Shifts the whole view by less than a pixel: a corner at 10.3 moves to 10.
    const Vec2 corner = painter.toScreen * bounds_.min;
    snapped.toScreen.origin += glm::round(corner) - corner;
    // The raster already holds the colour. Alpha is applied only here, so that fading does not
    // render the text again.
    snapped.draw(texture_, bounds_, kWhite.withAlpha(color.a));
}

void Text::load(const Fields& fields) {
    Drawable::load(fields);
    fields.read("text", text);
    fields.read("size", size);
    fields.read("wrap", wrap);
    fields.read("align", align, {"left", "center"});
    fields.read("bold", bold);
    fields.assets().charge(Font::kMostPixels * sizeof(Pixel) + kCostPerByte * text.size());
}

void Text::rasterise(float pixelsPerUnit) const {
    // Sizes are compared in whole pixels, so a slight zoom that rounds to the same numbers reuses
    // the texture.
    const auto pixels = [&](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit)); };
    const TextBlock wanted{text, color.withAlpha(1), pixels(size), pixels(wrap), align, bold};
    if (!texture_ || wanted != shown_) {
        texture_ = std::make_shared<Texture>(engine().font.render(wanted));
        shown_ = wanted;
    }
    // Divided by the exact scale, so that one texel covers one screen pixel.
    const Vec2 extent = Vec2(texture_->pixels().size()) / pixelsPerUnit;
    bounds_ = Rect::around({align == TextAlign::Left ? extent.x / 2 : 0, 0}, extent);
}

}  // namespace crayons
