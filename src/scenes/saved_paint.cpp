#include "scenes/saved_paint.h"

#include "engine/core/log.h"
#include "engine/image/codec.h"
#include "engine/render/sprite.h"

namespace crayons {
namespace {

/// The file is decoded when the layer is first drawn, side by side with the picture's other images. Only the part
/// that is being painted then keeps its full-size pixels in memory.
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

void restorePaint(Node& line, const PaintFiles& files) {
    const auto& lineArt = line.get<Sprite>();
    Node& draw = line.child("draw");
    SpriteFrame& colours = draw.get<Sprite>().frame;
    const IVec2 size = glm::round(colours.size * kPixelsPerUnit);
    colours.texture = savedLayer(files.colour, size, [authored = colours.texture] { return authored->copyPixels(); });

    Node& draw2 = line.addChild("draw2");
    draw2.position = draw.position;
    draw2.scale = draw.scale;
    auto& stamps = draw2.add<Sprite>();
    stamps.frame = {.texture = savedLayer(files.stamps, size, [size] { return Image(size, kClearPixel); }),
                    .size = colours.size};
    stamps.sortingLayer = lineArt.sortingLayer;
    stamps.order = lineArt.order + 1;
}

}  // namespace crayons
