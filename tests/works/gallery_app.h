#pragma once

#include "engine/image/codec.h"
#include "engine/render/raw_image.h"
#include "foundation/saved_works.h"
#include "support/test_app.h"

namespace crayons {

/// The app with saved works, each a plain screenshot whose shade tells its number.
class GalleryApp : public TestApp {
public:
    using TestApp::TestApp;

    static Path screenshotFile(const std::string& folder) { return engine().dataFolder() / "map1" / folder / "ss.jpg"; }
    static void writeScreenshot(const std::string& folder, int number, IVec2 size = {64, 36}) {
        const auto shade = static_cast<std::uint8_t>(number * kShadeStep);
        writeFile(screenshotFile(folder), encodeJpeg(Image(size, {shade, shade, shade, 255}), 90));
    }
    static int numberOf(Pixel pixel) { return (pixel.g + kShadeStep / 2) / kShadeStep; }

    /// Saves the pictures 1 to `count`, listed in that order.
    static void savePictures(int count, IVec2 size = {64, 36}) {
        for (int number = count; number >= 1; --number) {
            const std::string name = "Canvas" + std::to_string(number);
            writeScreenshot(name, number, size);
            WorkList::coloured().putFirst(name);
        }
    }

    void enter() {
        open("store");
        settle();
    }
    /// Long enough for a page to load or a zoom to end.
    void settle() { wait(0.6); }
    /// Taps one thing after the other, unhurriedly.
    void press(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            tap(name);
            settle();
        }
    }

    /// The number of the work in each slot; 0 where there is none.
    std::vector<int> page() const {
        std::vector<int> numbers;
        for (int slot = 1; slot <= 6; ++slot) {
            const std::string name = "lines/bg" + std::to_string(slot);
            const bool filled = shown(name + "/sp1");
            EXPECT_EQ(canTap(name), filled) << name;
            numbers.push_back(filled ? numberOf(object(name + "/sp1").get<RawImage>().texture->pixels().at({0, 0}))
                                     : 0);
        }
        return numbers;
    }

private:
    static constexpr int kShadeStep = 15;
};

}  // namespace crayons
