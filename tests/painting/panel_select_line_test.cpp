/*
 * Checks the panel that offers line art for free drawing, six slots to a page. page reads the
 * slots on screen, and allPages gathers them while buttonRight can be tapped, so it starts at the
 * open page and leaves the last one open. The tests compare that list with the picture in use, or
 * look at layers written to the works folder before the panel opens.
 */
#include <set>

#include "engine/image/codec.h"
#include "engine/render/sprite.h"
#include "painting/free_drawing.h"

namespace crayons {
namespace {

using testing::StartsWith;

/// The image that each slot of the page shows, such as "pictures/8/item1/guide".
std::vector<std::string> page(const TestApp& app) {
    std::vector<std::string> shown;
    for (int k = 1; k <= 6; ++k) {
        const Node& slot = app.object("lines/bg" + std::to_string(k));
        // A slot with neither an active t2 nor a line adds nothing, so a page may give fewer than
        // six entries.
        if (slot.child("t2").active()) shown.emplace_back("blank");
        if (const Node* line = slot.find("item/line1")) shown.push_back(line->get<Sprite>().frame.name);
    }
    return shown;
}

std::vector<std::string> allPages(TestApp& app) {
    auto all = page(app);
    while (app.canTap("buttonRight")) {
        app.tap("buttonRight");
        std::ranges::copy(page(app), std::back_inserter(all));
    }
    return all;
}

TEST(LineArtPicker, OffersEveryTemplateOnceInTheChildsOrder) {
    for (const auto& [sex, first, last] :
         {std::tuple{"girl", "pictures/23/", "pictures/19/"}, {"", "pictures/8/", "pictures/23/"}}) {
        FreeDrawing app;
        // The empty string of the second case starts with a zero character, so there the setting
        // stays unset.
        if (*sex) engine().settings.set(keys::kSex, sex);
        app.tap("buttonNormalAll");
        EXPECT_FALSE(app.canTap("buttonLeft"));

        const auto all = allPages(app);
        ASSERT_EQ(all.size(), 84);
        EXPECT_EQ(std::set(all.begin(), all.end()).size(), 84);
        EXPECT_THAT(all.front(), StartsWith(first));
        EXPECT_THAT(all.back(), StartsWith(last));

        app.tap("buttonLeft");
        // The 84 entries fill 14 pages and allPages stopped on the last, so one page back shows
        // entries 72 to 77, counted from 0. Its second slot, bg2, is entry 73, which is
        // all.end()[-11].
        EXPECT_THAT(page(app), testing::ElementsAreArray(all.end() - 12, all.end() - 6));
        app.tap("bg2");
        EXPECT_EQ(app.object("line1/lineScale").get<Sprite>().frame.name, all.end()[-11]);
    }
}

TEST(LineArtPicker, OffersTheBlankCanvasInPlaceOfTheLineArtInUse) {
    FreeDrawing app;
    app.pickLineArt(2);
    const std::string inUse = app.object("line1/lineScale").get<Sprite>().frame.name;

    app.tap("buttonNormalAll");
    const auto all = allPages(app);
    EXPECT_EQ(all.size(), 84);
    EXPECT_EQ(all.front(), "blank");
    EXPECT_THAT(all, testing::Not(testing::Contains(inUse)));

    app.back();
    EXPECT_TRUE(app.shown("lineScale"));
    app.pickLineArt(1);
    EXPECT_FALSE(app.shown("lineScale"));
    app.back();
    EXPECT_TRUE(app.shown("PanelExit(Clone)"));
}

TEST(LineArtPicker, ShowsTheReadableLayersOfADrawingKeptUnderThePartsNumber) {
    FreeDrawing app;
    const Image drawing({4, 4}, {255, 0, 0, 255});
    writeFile(worksFolder() / "free8/item1/bg.png", encodePng(drawing));
    // Three bytes are no PNG: the second layer must stay without a texture while the first is
    // still shown.
    writeFile(worksFolder() / "free8/item1/bg2.png", {1, 2, 3});

    app.tap("buttonNormalAll");
    EXPECT_EQ(app.layer("bg1/sp1"), drawing);
    EXPECT_FALSE(app.object("bg1/sp2").get<RawImage>().texture);
    app.tap("buttonRight");
    EXPECT_FALSE(app.object("bg1/sp1").get<RawImage>().texture);
}

}  // namespace
}  // namespace crayons
