#include "painting/common/paint_layers.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/texture_scale.h"

namespace crayons {
namespace {

constexpr int kStickerCount = 50;

Mark shown(const PaintLayers& layers, const Mark& mark) {
    if (mark) {
        layers.colours->apply(mark.area);
        layers.stamps->apply(mark.area);
    }
    return mark;
}

/// Each pixel is the mean of four, weighted by their alpha.
Image halved(const Image& image) {
    Image half(image.size() / 2, kClearPixel);
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            Vec4 sum{0};
            for (const IVec2 corner : {IVec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const Color color = toColor(image.at(IVec2{x, y} * 2 + corner));
                sum += Vec4{color.r, color.g, color.b, 1} * color.a;
            }
            if (sum.a > 0) half.at({x, y}) = toPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4});
        }
    }
    return half;
}

Image randomSticker(float scale) {
    const SpriteFrame sticker = engine().assets.sprite("tiny/tiny" + std::to_string(randomRange(1, kStickerCount)));
    // Its own size is the sprite's: the texture is denser, so that it stays sharp when enlarged.
    const IVec2 size = glm::round(sticker.size * kPixelsPerUnit) * scale;
    Image picture = sticker.texture->copyPixels();
    // Bilinear sampling skips pixels below half size, which would leave the outlines ragged.
    while (size.x > 0 && picture.width() >= 2 * size.x) picture = halved(picture);
    return TextureScale::Bilinear(picture, size);
}

}  // namespace

Mark PaintLayers::paint(Segment segment, Brush brush, const Region* within) const {
    return shown(*this, paintSegment(colours->pixels(), stamps->pixels(), segment, brush, within));
}

Mark PaintLayers::fill(const Region& region, Pixel colour) const {
    return shown(*this, fillRegion(colours->pixels(), stamps->pixels(), region, colour));
}

Mark PaintLayers::stampSticker(IVec2 centre, float scale) const {
    try {
        const Mark mark = stampPicture(stamps->pixels(), randomSticker(scale), centre, &colours->pixels());
        if (mark) stamps->apply(mark.area);
        return mark;
    } catch (const std::exception& error) {
        logWarning(error.what());
        return {};
    }
}

void PaintLayers::releasePixels() const {
    colours->releasePixels();
    stamps->releasePixels();
}

}  // namespace crayons
