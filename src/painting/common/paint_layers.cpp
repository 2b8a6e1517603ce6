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

Image randomSticker(float scale) {
    const SpriteFrame sticker = engine().assets.sprite("tiny/tiny" + std::to_string(randomRange(1, kStickerCount)));
    // Its own size is the sprite's: the texture is denser, so that it stays sharp when enlarged.
    return TextureScale::Bilinear(sticker.texture->copyPixels(), glm::round(sticker.size * kPixelsPerUnit) * scale);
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

}  // namespace crayons
