/*
 * Follows a zoomed work from the share button through the parent gate and the panel to the image
 * file that the host is given. Checks that backing out shares nothing, that the image has the
 * right size, work and frame, and that a failure gives a message and leaves no file.
 */
#include "bridge/ad_control.h"
#include "support/gate.h"
#include "works/gallery_app.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Path shareFile() { return engine().dataFolder() / "map1/share.jpg"; }

// Needs a work that is already zoomed, since the share button belongs to that view.
void openSharePanel(GalleryApp& app) {
    app.press({"share"});
    passGate(app);
    app.settle();
}

TEST(Sharing, WaitsBehindTheParentGate) {
    GalleryApp app;
    app.savePictures(1);
    app.enter();
    app.press({"lines/bg1", "share"});
    EXPECT_TRUE(ads().IsShow);
    EXPECT_FALSE(app.shown("panelshare") || app.canTap("buttonDel"));
    // Backing out of the gate must not count as passing it.
    app.back();
    app.settle();
    EXPECT_FALSE(app.shown("panelshare") || ads().IsShow);

    openSharePanel(app);
    ASSERT_TRUE(app.shown("panelshare"));
    app.back();
    EXPECT_TRUE(app.shown("kuang") && !app.shown("panelshare"));
    EXPECT_THAT(app.callsOf("OpenShare"), IsEmpty());
}

TEST(Sharing, HandsTheHostTheZoomedWorkInTheChosenFrame) {
    struct Case {
        IVec2 screen, screenshot;
        const char* button;
        int target, width;
    };
    // The width follows the screen, not the work: 590 times the screen's width over its height,
    // rounded, gives 1049, 1180 and 787. Two cases therefore use a work from a screen of another
    // shape.
    for (const Case& c : {Case{k16By9, k4By3, "buttonS1", 0, 1049}, Case{{1440, 720}, {1440, 720}, "buttonS2", 1, 1180},
                          Case{k4By3, k21By9, "buttonS1", 0, 787}}) {
        SCOPED_TRACE(c.width);
        GalleryApp app({.size = c.screen});
        app.savePictures(8, c.screenshot / 8);
        app.enter();
        // The frame is chosen for one work, and stays for the next.
        app.press({"lines/bg1", "s3", "buttonBack", "buttonRight", "lines/bg2"});
        openSharePanel(app);
        app.press({c.button});

        ASSERT_THAT(app.callsOf("OpenShare"), ElementsAre(HostArguments{shareFile().string(), c.target}));
        EXPECT_FALSE(app.shown("panelshare"));
        const Image image = decodeImage(readFile(shareFile()));
        ASSERT_EQ(image.size(), IVec2(c.width, 662));
        // The second slot of the second page is work 8, with shade 120. Shades from 113 to 127
        // still read as 8, which leaves room for losses in the JPEG.
        EXPECT_EQ(app.numberOf(image.at(image.size() / 2)), 8);
        const Image frame = engine().assets.texture("kuang/d3")->copyPixels();
        // A point in the left border, halfway up, where the chosen frame covers the image. The
        // colours need only be close, as scaling and JPEG change them a little.
        const Pixel drawn = frame.at(Vec2(frame.size()) * Vec2(0.015f, 0.5f));
        const Pixel shared = image.at(Vec2(image.size()) * Vec2(0.015f, 0.5f));
        EXPECT_LT(glm::distance(Vec3(drawn.r, drawn.g, drawn.b), Vec3(shared.r, shared.g, shared.b)), 30)
            << drawn << shared;
    }
}

TEST(Sharing, SaysSoWhenItCannotMakeTheImage) {
    // In the last mishap a folder takes the very path of the image, so no file can be written
    // there.
    const std::pair<const char*, void (*)(GalleryApp&)> mishaps[]{
        {"screenshot gone", [](GalleryApp& app) { std::filesystem::remove(app.screenshotFile("Canvas1")); }},
        {"screenshot damaged",
         [](GalleryApp& app) {
             writeFile(app.screenshotFile("Canvas1"), {1, 2, 3});
         }},
        {"no frame", [](GalleryApp& app) { app.object("kuang").get<RawImage>().texture = nullptr; }},
        {"cannot write", [](GalleryApp&) { std::filesystem::create_directories(shareFile() / "in the way"); }}};
    for (const auto& [name, happen] : mishaps) {
        SCOPED_TRACE(name);
        GalleryApp app;
        app.savePictures(1);
        app.enter();
        app.press({"lines/bg1"});
        openSharePanel(app);
        // Strikes only once the work is on screen and the panel open, so that nothing but making
        // the image can fail.
        happen(app);
        app.press({"buttonS1"});
        EXPECT_THAT(app.callsOf("toast"), ElementsAre(HostArguments{"分享失败"}));
        EXPECT_THAT(app.callsOf("OpenShare"), IsEmpty());
        EXPECT_FALSE(fileExists(shareFile()));
    }
}

}  // namespace
}  // namespace crayons
