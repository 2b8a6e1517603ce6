#pragma once

#include "engine/render/raw_image.h"
#include "foundation/saved_works.h"
#include "support/test_app.h"

namespace crayons {

/// The app on its free-drawing screen.
class FreeDrawing : public TestApp {
public:
    explicit FreeDrawing(const Launch& setup = {}) : TestApp(setup) {
        open("colorFree");
        frame();
    }

    /// A screen point, from its share of the screen's width and height.
    static Vec2 at(float x, float y) { return glm::round(Vec2(engine().screen.size()) * Vec2{x, y}); }
    static Pixel seenAt(Vec2 point) { return engine().screenshot(Passes::All).at(flipped(point)); }
    static std::vector<std::string> works() { return WorkList::freeDrawings().entries(); }

    /// A level stroke through the middle of the screen.
    void scribble() { drag(at(0.4f, 0.5f), at(0.6f, 0.5f)); }
    const Image& layer(const std::string& name) const { return object(name).get<RawImage>().texture->pixels(); }
    bool isBlank() const {
        return layer("bgPaint") == Image({1280, 720}, kWhitePixel) && layer("bgPaint2").visibleBounds().empty();
    }
    void pickLineArt(int slot) {
        tap("buttonNormalAll");
        tap("lines/bg" + std::to_string(slot));
    }
};

}  // namespace crayons
