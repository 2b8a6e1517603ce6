#include "painting/common/paint_layers.h"

#include "bridge/android_control.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/engine.h"
#include "engine/image/codec.h"
#include "foundation/saved_works.h"
#include "foundation/texture_scale.h"

namespace crayons {
namespace {

constexpr int kStickerCount = 50;
constexpr int kScreenshotQuality = 60;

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

void saveLayers(std::span<const LayerFiles> all) {
    std::vector<const Image*> images;
    std::vector<FileContents> files;
    for (const auto& [layers, colourFile, stampFile] : all) {
        images.insert(images.end(), {&layers.colours->pixels(), &layers.stamps->pixels()});
        files.insert(files.end(), {{colourFile}, {stampFile}});
    }
    parallelFor(files.size(), [&](std::size_t i) { files[i].bytes = encodePng(*images[i]); });
    writeFiles(files);
}

Path CaptureCamera(const Path& folder) {
    const Path file = folder / kScreenshotFile;
    writeFile(file, encodeJpeg(engine().screenshot(Passes::Main), kScreenshotQuality));
    return file;
}

bool trySaving(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logError(error.what());
        AndroidControl::Toast("保存失败");
        return false;
    }
}

}  // namespace crayons
