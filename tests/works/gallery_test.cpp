/*
 * Plays the gallery of saved works by taps and the back key: paging, tabs, damaged entries,
 * zooming, deleting and layout. A test first saves works whose screenshots carry their number as a
 * shade, then enters the scene and reads the numbers back from the six slots. Changes to files and
 * lists come before entering, so that the scene loads them.
 */
#include "works/gallery_app.h"

namespace crayons {
namespace {

using testing::Each;
using testing::ElementsAre;

// Gives "<", ">", "<>" or nothing, so one comparison checks both arrows.
std::string arrows(const GalleryApp& app) {
    return std::string(app.shown("buttonLeft") ? "<" : "") + (app.shown("buttonRight") ? ">" : "");
}

TEST(WorksGallery, TurnsPagesOfSix) {
    GalleryApp app;
    // Thirteen works make pages of 6, 6 and 1: a first, a middle and a last page that is partly
    // empty.
    app.savePictures(13);
    app.enter();
    EXPECT_THAT(app.page(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(arrows(app), ">");

    app.tap("buttonRight");
    // There is no settling between the tap and this check, so it sees the buttons while they are
    // still blocked.
    EXPECT_FALSE(app.canTap("buttonRight") || app.canTap("buttonTitle2")) << "while the page loads";
    app.settle();
    EXPECT_THAT(app.page(), ElementsAre(7, 8, 9, 10, 11, 12));
    EXPECT_EQ(arrows(app), "<>");

    app.press({"buttonRight"});
    EXPECT_THAT(app.page(), ElementsAre(13, 0, 0, 0, 0, 0));
    EXPECT_EQ(arrows(app), "<");

    app.press({"buttonLeft", "buttonLeft"});
    EXPECT_THAT(app.page(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(arrows(app), ">");
}

TEST(WorksGallery, EachTabShowsItsOwnListFromTheFirstPage) {
    GalleryApp app;
    app.savePictures(7);
    app.enter();
    app.press({"buttonRight"});
    const long clicks = app.heard("click");
    // Tapping the tab that is already open makes no sound and does not turn back the page: work 7
    // still leads.
    app.press({"buttonTitle1"});
    EXPECT_EQ(app.heard("click"), clicks);
    EXPECT_EQ(app.page().front(), 7);

    app.press({"buttonTitle2"});
    EXPECT_TRUE(app.shown("none") && app.shown("buttonTitle2/line") && !app.shown("buttonTitle1/line"));
    EXPECT_THAT(app.page(), Each(0));
    EXPECT_EQ(arrows(app), "");

    // Coming from the other tab starts over at page one, so work 1 leads again instead of 7.
    app.press({"buttonTitle1"});
    EXPECT_FALSE(app.shown("none"));
    EXPECT_EQ(app.page().front(), 1);
}

TEST(WorksGallery, ListsNoEntryWithoutAScreenshotAndLeavesUnreadableOnesEmpty) {
    GalleryApp app;
    app.savePictures(6);
    Bytes cutShort = readFile(app.screenshotFile("Canvas1"));
    // Half a file still exists, so its entry keeps the first slot, but it cannot be decoded and
    // the slot stays empty.
    cutShort.resize(cutShort.size() / 2);
    writeFile(app.screenshotFile("Canvas1"), cutShort);
    // This screenshot really exists, beside "map1". The entries "../item9" and the absolute path
    // are thus left out for leading outside, not for want of a file. "Canvas20" is the one that
    // has none.
    app.writeScreenshot("../item9", 9);
    const std::string outside = (engine().dataFolder() / "item9").string();
    engine().settings.set(keys::kColouredWorks,
                          "Canvas1|Canvas2|Canvas20|../item9|" + outside + "|Canvas3|Canvas4|Canvas5|Canvas6");
    // A drawing whose layers were saved but not its screenshot, one saved whole, and one that leads out.
    const Path layersOnly = engine().dataFolder() / "map1/free0/item1-20250101120000abcde/bg.png";
    writeFile(layersOnly, {1, 2, 3});
    app.writeScreenshot("free0/item1-20250101120000fghij", 11);
    // An entry "free0_1-x" stands for the folder "free0/item1-x". By the same rule ".._9" leads to
    // "../item9", where the screenshot written above lies.
    engine().settings.set(keys::kFreeWorks,
                          std::string("free0_1-20250101120000abcde|free0_1-20250101120000fghij|.._9"));

    app.enter();
    EXPECT_THAT(app.page(), ElementsAre(0, 2, 3, 4, 5, 6));
    EXPECT_EQ(arrows(app), "");
    app.press({"buttonTitle2"});
    EXPECT_THAT(app.page(), ElementsAre(11, 0, 0, 0, 0, 0));

    app.press({"lines/bg1", "buttonDel", "buttonSure"});
    // The first slot held the second entry of the list. Deleting must go by the entry itself, and
    // must keep those that are not shown.
    EXPECT_EQ(engine().settings.getString(keys::kFreeWorks, ""), "free0_1-20250101120000abcde|.._9");
    EXPECT_TRUE(app.shown("none"));
    EXPECT_TRUE(fileExists(layersOnly));
}

TEST(WorksGallery, BackClosesThePanelThenZoomsOutThenLeaves) {
    GalleryApp app({.clone = CLONE::G2});
    app.savePictures(7);
    app.enter();
    const Rect resting = *screenRect(app.object("bg2/sp1"));

    app.tap("lines/bg2");
    // Pressed while the zoom is still running, where it must do nothing.
    app.back();
    app.settle();
    ASSERT_TRUE(app.shown("kuang")) << "the back key counted during the zoom";
    for (const auto* covered : {"lines/bg1", "lines/bg2", "buttonRight", "buttonTitle2"})
        EXPECT_FALSE(app.canTap(covered)) << covered;
    app.press({"buttonDel"});
    for (const auto* covered : {"buttonBack", "s1", "share"}) EXPECT_FALSE(app.canTap(covered)) << covered;

    app.back();
    EXPECT_TRUE(app.shown("kuang") && !app.shown("paneldel"));
    // The first press starts zooming out. The second comes during that zoom and must not leave the
    // scene as well.
    app.back();
    app.back();
    app.settle();
    ASSERT_EQ(app.scene(), "store");
    EXPECT_FALSE(app.shown("kuang") || app.shown("panelkuang") || app.shown("buttonDel") || app.shown("backdrop"));
    EXPECT_LT(glm::distance(screenRect(app.object("bg2/sp1"))->min, resting.min), 0.01f);

    // With no panel open, the first press of the button zooms out and the second leaves for the
    // menu.
    app.press({"lines/bg2", "buttonBack", "buttonBack"});
    EXPECT_EQ(app.scene(), "menu_g2");
}

TEST(WorksGallery, DeletingTakesOnlyThatEntryOffItsList) {
    GalleryApp app;
    app.savePictures(8);
    app.writeScreenshot("free12/item3-20190805143000aB3xZ", 12);
    WorkList::freeDrawings().putFirst("free12_3-20190805143000aB3xZ");
    app.enter();

    // Slot 2 of the second page holds work 8. Closing the panel instead of confirming leaves all
    // eight entries.
    app.press({"buttonRight", "lines/bg2", "buttonDel", "paneldel/buttonClose"});
    EXPECT_EQ(WorkList::coloured().entries().size(), 8u);
    app.press({"buttonDel", "buttonSure"});
    EXPECT_EQ(engine().settings.getString(keys::kColouredWorks, ""),
              "Canvas1|Canvas2|Canvas3|Canvas4|Canvas5|Canvas6|Canvas7");
    EXPECT_THAT(app.callsOf("toast"), ElementsAre(HostArguments{"已删除"}));
    // Only the list entry goes; the files stay on disk.
    EXPECT_TRUE(fileExists(app.screenshotFile("Canvas8")));
    // Work 8 is gone and the first page shows again, with work 7 left for the page after it.
    EXPECT_THAT(app.page(), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(arrows(app), ">");

    app.press({"buttonTitle2"});
    EXPECT_THAT(app.page(), ElementsAre(12, 0, 0, 0, 0, 0));
    app.press({"lines/bg1", "buttonDel", "buttonSure"});
    // The fallback "unset" tells a list that was saved empty from one that was never saved.
    EXPECT_EQ(engine().settings.getString(keys::kFreeWorks, "unset"), "");
    EXPECT_TRUE(app.shown("none"));
}

void expectWholeAndApart(const GalleryApp& app, const std::vector<std::string>& names) {
    const Rect screen{{0, 0}, engine().screen.size()};
    std::vector<Rect> taken;
    for (const std::string& name : names) {
        const Rect box = *screenRect(app.object(name));
        // A box cut to the screen equals itself only if no part sticks out.
        EXPECT_EQ(box.intersected(screen), box) << name;
        for (const Rect& other : taken) EXPECT_TRUE(box.intersected(other).empty()) << name;
        taken.push_back(box);
    }
}

class WorksGalleryShape : public testing::TestWithParam<IVec2> {};

TEST_P(WorksGalleryShape, EverythingIsWholeAndApartWhateverScreenAWorkCameFrom) {
    GalleryApp app({.size = GetParam()});
    app.savePictures(13);
    const IVec2 shapes[]{k4By3, k16By9, k21By9};
    // Works 7 to 9 fill the first three slots of the second page. An eighth of each shape is a
    // whole number of pixels, such as 128 by 96 for 1024 by 768, so the proportions stay exact.
    for (int i = 0; i < 3; ++i) app.writeScreenshot("Canvas" + std::to_string(7 + i), 7 + i, shapes[i] / 8);
    app.enter();
    app.press({"buttonRight"});
    expectWholeAndApart(app, {"hanger1", "hanger2", "hanger3", "hanger4", "hanger5", "hanger6", "buttonLeft",
                              "buttonRight", "buttonTitle1", "buttonTitle2", "buttonBack"});

    for (int i = 0; i < 3; ++i) {
        const std::string slot = "lines/bg" + std::to_string(1 + i);
        app.press({slot});
        // Undistorted, and as large as fits into seven tenths of the screen.
        const Vec2 size = screenRect(app.object(slot + "/sp1"))->size();
        const Vec2 share = size / Vec2(GetParam());
        // Only the tighter side reaches 0.7. A 4:3 work on a 1280 by 720 screen becomes 672 by
        // 504: 0.7 of the height but 0.525 of the width.
        EXPECT_NEAR(std::max(share.x, share.y), 0.7f, 0.001f) << slot;
        EXPECT_NEAR(size.x / size.y, Vec2(shapes[i]).x / Vec2(shapes[i]).y, 0.001f) << slot;
        expectWholeAndApart(app, {"kuang", "s1", "s2", "s3", "s4", "s5", "s6", "share", "buttonDel", "buttonBack"});
        app.press({"s1", "s6", "buttonBack"});
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WorksGalleryShape, testing::Values(k4By3, k16By9, k21By9));

}  // namespace
}  // namespace crayons
