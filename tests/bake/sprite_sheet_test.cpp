#include "bake/sprite_sheet.h"

#include "bake_fixture.h"

namespace crayons {
namespace {

class SpriteSheetTest : public BakeTest {
protected:
    Baked bake(const std::string& body) const {
        return bakeSpriteSheet(
            source("sheet.svg", "<svg xmlns='http://www.w3.org/2000/svg' data-prefix='ui/'>" + body + "</svg>"));
    }
};

TEST_F(SpriteSheetTest, EachSpriteIsCutOutAloneWithItsPivotAndBorder) {
    const Baked baked = bake(R"(
        <style>.red { fill: #f00 }</style><defs><rect id="top" class="red" width="20" height="5"/></defs>
        <rect width="500" height="500"/>
        <svg id="flag" x="30" y="70" width="200" height="100" viewBox="0 0 20 10" data-pivot="5 10" data-border="10 20 30 40">
          <use href="#top"/>
        </svg>
        <svg id="blink" class="clip" data-seconds="1" data-fps="2" data-density="1" width="8" height="8">
          <rect width="8" height="8"><animate attributeName="fill" values="#f00;#00f" calcMode="discrete"/></rect>
        </svg>)");
    // The flag and the two frames of the clip, which are numbered from 0. The loose rectangle
    // makes no sprite.
    EXPECT_EQ(baked.sprites.size(), 3u);
    // 200 by 100 becomes 2 by 1 units. The pivot is measured in the viewBox: 5 / 20 = 0.25 across,
    // and 10 of 10 down is 0 with y up.
    EXPECT_EQ(
        baked.sprites["ui/flag"],
        Json::parse(R"({"image": "ui/flag", "size": [2, 1], "pivot": [0.25, 0], "border": [0.1, 0.2, 0.3, 0.4]})"));
    const Image flag = imageOf(baked, baked.sprites["ui/flag"]);
    // The red bar fills the upper 5 of 10 viewBox units, so rows 75 to 150, counted from the
    // bottom. The clear lower half shows that the large rectangle behind the flag was left out.
    EXPECT_EQ(flag.visibleBounds(), (PixelRect{{0, 75}, {300, 150}}));
    EXPECT_EQ(flag.at({0, 149}), (Pixel{255, 0, 0, 255}));
    // At two frames a second the second frame falls at 0.5, where the discrete animation switches
    // to blue. A density of 1 keeps it at 8 by 8 pixels.
    EXPECT_EQ(imageOf(baked, baked.sprites["ui/blink/1"]), Image({8, 8}, {0, 0, 255, 255}));
}

TEST_F(SpriteSheetTest, BadSpritesAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"<svg id='a' width='8' height='8'/><svg id='a' width='8' height='8'/>", "already a sprite ui/a"},
        {"<svg id='../../a' width='8' height='8'/>", "leaves the images folder"},
        {"<svg id='a'/>", "size"},
    };
    for (const auto& bad : cases) EXPECT_THAT([&] { bake(bad.first); }, refuses("sheet.svg:1: <svg id=", bad.second));
}

}  // namespace
}  // namespace crayons
