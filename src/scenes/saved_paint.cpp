#include "scenes/saved_paint.h"

#include "engine/core/log.h"
#include "engine/image/codec.h"
#include "engine/render/sprite.h"

namespace crayons {
namespace {

/// Whether a saved layer can be put back: a whole PNG of its line's size. Only its header and checksums are read
/// here, as the picture opens.
bool usable(const Path& file, IVec2 size) {
    if (!fileExists(file)) return false;
    try {
        if (checkPng(readFile(file)) == size) return true;
        logWarning(file.string() + ": not of its line's size");
    } catch (const std::exception& error) {
        logWarning(file.string() + ": " + error.what());
    }
    return false;
}

/// The file is decoded when the layer is first drawn, side by side with the picture's other images. Only the part
/// that is being painted then keeps its full-size pixels in memory. It is looked at afresh each time, since the
/// child may have painted the part and saved it since.
TexturePtr savedLayer(const Path& file, IVec2 size, const Texture::Loader& blank) {
    return std::make_shared<Texture>([file, size, blank] {
        if (!fileExists(file)) return blank();
        try {
            Image saved = decodeImage(readFile(file));
            if (saved.size() != size) throw std::runtime_error("not of its line's size");
            return saved;
        } catch (const std::exception& error) {
            logWarning(file.string() + ": " + error.what());
            return blank();
        }
    });
}

}  // namespace

RestoredPaint restorePaint(Node& line, const PaintFiles& files) {
    const auto& lineArt = line.get<Sprite>();
    Node& draw = line.child("draw");
    SpriteFrame& colours = draw.get<Sprite>().frame;
    const IVec2 size = glm::round(colours.size * kPixelsPerUnit);
    const RestoredPaint restored{.colours = usable(files.colour, size), .stamps = usable(files.stamps, size)};
    colours.texture = savedLayer(files.colour, size, [authored = colours.texture] { return authored->copyPixels(); });

    Node& draw2 = line.addChild("draw2");
    draw2.position = draw.position;
    draw2.scale = draw.scale;
    auto& stamps = draw2.add<Sprite>();
    stamps.frame = {.texture = savedLayer(files.stamps, size, [size] { return Image(size, kClearPixel); }),
                    .size = colours.size};
    stamps.sortingLayer = lineArt.sortingLayer;
    stamps.order = lineArt.order + 1;
    return restored;
}

}  // namespace crayons
