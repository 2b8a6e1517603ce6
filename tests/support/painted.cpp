/*
 * Makes a picture look painted by writing its saved layers and opening it again. The first opening
 * is needed to learn the parts, their lines and the sizes.
 */
#include "support/painted.h"

#include "engine/image/codec.h"
#include "engine/render/sprite.h"
#include "foundation/saved_works.h"
#include "painting/colouring/part.h"

namespace crayons {

// Counts up from "item1" and stops at the first number that is missing.
std::vector<Ref<Node>> partsOf(const TestApp& app) {
    std::vector<Ref<Node>> parts;
    while (Node* part = app.find("item" + std::to_string(parts.size() + 1))) parts.emplace_back(part);
    return parts;
}

void openPainted(TestApp& app, int picture, int except) {
    app.openPicture(picture);
    std::vector<FileContents> layers;
    for (const auto& part : partsOf(app)) {
        if (partNumber(part->name) == except) continue;
        int number = 0;
        for (const auto& line : linesOf(*part)) {
            // Lines are numbered from 1 within each part.
            const PaintFiles files(Exchange::CanvasName, partNumber(part->name), ++number);
            const Image colours = line->child("normal").get<Sprite>().frame.texture->copyPixels();
            layers.push_back({files.colour, encodePng(colours)});
            layers.push_back({files.stamps, encodePng(Image(colours.size(), kClearPixel))});
        }
    }
    // Written before the second opening, so that it can find them.
    writeFiles(layers);
    app.openPicture(picture);
}

}  // namespace crayons
