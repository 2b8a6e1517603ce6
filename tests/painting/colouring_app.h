#pragma once

#include "engine/render/sprite.h"
#include "foundation/lock_screen.h"
#include "painting/colouring/item_data.h"
#include "painting/colouring/part.h"
#include "support/test_app.h"

namespace crayons {

/// The app on the colouring screen of a picture, by default the dinosaurs.
class ColouringApp : public TestApp {
public:
    /// Without a picture it stays at the menu.
    explicit ColouringApp(const Launch& setup = {}, std::optional<int> picture = 12) : TestApp(setup) {
        if (picture) openPicture(*picture);
    }

    /// Taps a part, and waits until it and the tools have arrived.
    void zoomIn(int number) {
        const std::string name = "item" + std::to_string(number);
        part_ = object(name);
        tap(name + "/target");
        wait(1.6);
    }
    /// Goes back, and waits for the score stamp and the overview.
    void zoomOut() {
        back();
        wait(3.6);
    }
    /// Zooms in, fills one region and goes back.
    void colour(int number) {
        zoomIn(number);
        fill();
        zoomOut();
    }
    void fill() {
        tap("buttonBucket");
        tapAt(spot());
    }
    void scribble() { drag(spot(), spot() + Vec2{12, 0}, 3); }
    void leave() {
        back();
        wait(0.5);
        tap("buttonQuit");
        wait(0.5);
    }

    /// The front line of the part that was zoomed last.
    Node& line() const { return *linesOf(*part_).front(); }
    const Image& colours() const { return layersOf(line()).colours->pixels(); }
    const Image& stamps() const { return layersOf(line()).stamps->pixels(); }
    Image layer(const std::string& name) const { return line().child(name).get<Sprite>().frame.texture->copyPixels(); }

    /// Where a pixel of that line is drawn on the screen.
    Vec2 onScreen(IVec2 pixel) const {
        const Node& draw = line().child("draw");
        const Rect bounds = draw.get<Sprite>().bounds();
        return flipped(engine().camera.toScreen(draw.toWorld() *
                                                (bounds.min + bounds.size() * Vec2(pixel) / Vec2(colours().size()))));
    }
    /// A pixel well inside one of its regions, near the lower left corner of the mask.
    IVec2 spotPixel() const { return wellInside(false); }
    /// One near the upper right corner, where a mapping that is slightly off misses by the most.
    IVec2 farSpotPixel() const { return wellInside(true); }
    Vec2 spot() const { return onScreen(spotPixel()); }
    Pixel paintAtSpot() const { return colours().at(spotPixel()); }

    Pixel crayon(int index) const { return toPixel(object("button" + std::to_string(index)).get<Sprite>().color); }
    static bool locked() { return LockScreen::getInstance().isLocking(); }
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (const HostArguments& call : callsOf("toast")) texts.push_back(std::get<std::string>(call.at(0)));
        return texts;
    }

private:
    IVec2 wellInside(bool far) const {
        const Image mask = layer("check");
        for (int room = 32; room > 0; room /= 2) {
            std::optional<IVec2> found;
            for (int y = room; y < mask.height() - room; y += 4) {
                for (int x = room; x < mask.width() - room; x += 4) {
                    const auto same = [&](int dx, int dy) { return mask.at({x + dx, y + dy}) == mask.at({x, y}); };
                    if (!mask.at({x, y}).a || !same(room, room) || !same(-room, room) || !same(room, -room) ||
                        !same(-room, -room))
                        continue;
                    if (!far) return {x, y};
                    if (!found || x + y > found->x + found->y) found = {x, y};
                }
            }
            if (found) return *found;
        }
        throw std::runtime_error("the line has no region");
    }

    Ref<Node> part_;
};

}  // namespace crayons
