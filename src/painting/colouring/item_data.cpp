/*
 * Measures how much of a line is painted and turns that into a score. ItemData holds two pixel
 * counts, those that the mask allows and those that the paint covers, and scoreOf() averages their
 * ratio over the lines.
 */
#include "painting/colouring/item_data.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "foundation/saved_works.h"
#include "painting/common/stroke.h"

namespace crayons {
namespace {

constexpr int kFullScore = 100;

const TexturePtr& textureOf(const Node& line, std::string_view child) {
    return line.child(child).get<Sprite>().frame.texture;
}

}  // namespace

PaintLayers layersOf(const Node& line) { return {textureOf(line, "draw"), textureOf(line, "draw2")}; }

ItemData::ItemData(const Node& line)
    : check(textureOf(line, "check")->copyPixels()),
      layers(layersOf(line)),
      max(std::ranges::count_if(check.pixels(), [](Pixel pixel) { return pixel.a != 0; })),
      p3_(line.child("p3")),
      normal_(textureOf(line, "normal")) {
    getCurrent();
}

std::int64_t ItemData::getCurrent() {
    // Unpainted places are either transparent or white, so neither counts as coloured.
    const auto isColoured = [](Pixel pixel) { return pixel.a != 0 && pixel != kWhitePixel; };
    return current = std::ranges::count_if(layers.colours->pixels().pixels(), isColoured);
}

// Takes the point into the space of p3, where the mask's lower left corner is the origin, and then
// scales units to pixels.
IVec2 ItemData::pixelAt(Vec2 point) const { return nearestPixel(p3_->toWorld().inverse() * point * kPixelsPerUnit); }

Pixel ItemData::referenceColor(IVec2 pixel) {
    if (!reference_) reference_ = normal_->copyPixels();
    return reference_->at(pixel);
}

// Needs at least one line, each with a max above 0. With a base of 60, shares of 0.5 and 1 have
// the mean 0.75 and give 0.75 * 40 + 60 = 90.
int scoreOf(std::span<const ItemData> lines) {
    double shares = 0;
    for (const ItemData& line : lines) shares += static_cast<double>(line.current) / static_cast<double>(line.max);
    const float mean = static_cast<float>(shares) / static_cast<float>(lines.size());
    return std::min(static_cast<int>(std::lrint(mean * (kFullScore - kBaseScore) + kBaseScore)), kFullScore);
}

}  // namespace crayons
