/*
 * Draws small scenes on a screen of 200 by 100 pixels, 100 pixels to a unit, and compares single
 * pixels, whole screenshots or draw lists. show builds a scene from JSON, and sprite adds a node
 * with an image made in the test. After writing to a texture's pixels, tests call apply with the
 * changed rectangle before they draw again. White shows where nothing covers the screen.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_animator.h"
#include "stage.h"
#include "support/test_app.h"

namespace crayons {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class RenderTest : public Stage {
protected:
    static Pixel seen(IVec2 at, Passes passes = Passes::All) { return engine().screenshot(passes).at(at); }
    static Sprite& sprite(Image image) {
        auto& added = engine().world.root().addChild("sprite").add<Sprite>();
        added.frame = SpriteFrame::of(std::move(image));
        return added;
    }
    static DrawList drawList() {
        return collectDrawList(engine().world.root(), engine().camera, {200, 100}, Passes::All);
    }
};

TEST_F(RenderTest, TheUiPassLiesOverEverythingAndStaysOutOfWorkScreenshots) {
    show(R"({"name": "ui", "layer": "UI", "components": {"Mask": {"size": [1, 1]}}, "children": [
               {"name": "button", "components": {"SlicedSprite": {"size": [9, 9], "color": "#ff0000", "order": -5}}}]},
            {"name": "part", "components": {"SlicedSprite": {"size": [1.5, 1], "color": "#00ff00", "sortingLayer": "UI"}}},
            {"name": "sky", "components": {"SlicedSprite": {"size": [9, 9], "color": "#0000ff", "order": 99}}})");
    // The mask lets the button through for x from 50 to 150 only, the green part spans 25 to 175,
    // and the sky fills the rest. So 100 is red, or green without the UI pass, 40 is green and 10
    // is blue.
    EXPECT_EQ(seen({100, 50}), kRed);
    EXPECT_EQ(seen({100, 50}, Passes::Main), kGreen);
    EXPECT_EQ(seen({40, 50}), kGreen);
    EXPECT_EQ(seen({10, 50}), kBlue);
}

TEST_F(RenderTest, AChangeToATextureShowsAtEverySizeAndOnlyThenIsTheFrameNew) {
    show("");
    Sprite& layer = sprite(Image({200, 100}, kClearPixel));
    Texture& texture = *layer.frame.texture;
    for (const Pixel paint : {kRed, kGreen}) {
        const DrawList before = drawList();
        frames(1);
        EXPECT_TRUE(drawList() == before);
        for (int y = 0; y < 40; ++y) std::ranges::fill(texture.pixels().row(y).first(40), paint);
        texture.apply({{0, 0}, {40, 40}});
        EXPECT_FALSE(drawList() == before);

        layer.scale = Vec2(1);
        EXPECT_EQ(seen({20, 20}), paint);
        EXPECT_EQ(seen({20, 80}), kWhitePixel);
        layer.scale = Vec2(0.25f);
        // At a quarter the picture is 50 by 25 pixels with its corner at (75, 37.5), so this pixel
        // falls near (18, 20) of the texture, inside the painted square.
        EXPECT_EQ(seen({79, 42}), paint);
    }
}

TEST_F(RenderTest, FineStripesShrinkToAnEvenToneAndInvisiblePixelsLeaveNoFringe) {
    show("");
    Image stripes({400, 400}, {0, 0, 0, 0});
    for (int y = 0; y < 400; y += 2) std::ranges::fill(stripes.row(y), kRed);
    // 400 x 0.19 is 76 pixels, from row 12 to 88, so the rows checked lie inside. Half red over
    // white keeps red at 255 and green near 127; black mixed in from the clear rows would pull red
    // down.
    sprite(stripes).scale = Vec2(0.19f);
    const Image shot = engine().screenshot(Passes::All);
    for (int y = 20; y < 80; ++y) {
        ASSERT_EQ(shot.at({100, y}).r, 255);
        ASSERT_NEAR(shot.at({100, y}).g, 127, 2);
    }
}

TEST_F(RenderTest, SkippingWhatIsClearOrHiddenLosesNoSpeckAndNoPinhole) {
    show(R"({"name": "sky", "components": {"SlicedSprite": {"size": [9, 9], "color": "#0000ff"}}})");
    Image wall({200, 100}, kClearPixel);
    for (int y = 0; y < 100; ++y) std::ranges::fill(wall.row(y).first(101), kRed);
    Sprite& front = sprite(wall);
    Texture& texture = *front.frame.texture;
    // Mirrored, and off the grid of tiles.
    front.scale = {-1, 1};
    front.node().position.x = 3 / kPixelsPerUnit;
    // Beyond column 100 the wall is clear and gets a green speck; up to it the wall is red and
    // gets a hole. The changes pile up from one point to the next.
    for (const IVec2 at : {IVec2{0, 0}, {31, 47}, {64, 64}, {100, 3}, {128, 32}, {167, 71}, {199, 99}}) {
        texture.pixels().at(at) = at.x > 100 ? kGreen : kClearPixel;
        texture.apply({at, at + 1});
        Image expected({200, 100}, kBlue);
        for (int y = 0; y < 100; ++y) {
            // Mirrored, texture column x lands at 199 - x, and the shift adds 3. Screen column 3
            // therefore shows texture column 199, and columns 0 to 2 stay blue.
            for (int x = 3; x < 200; ++x) expected.at({x, y}) = over(texture.pixels().at({202 - x, y}), kBlue);
        }
        EXPECT_TRUE(engine().screenshot(Passes::All) == expected) << at.x << ", " << at.y;
    }
}

TEST_F(RenderTest, ATurnedVeilHasNoSeamsAndHidesNothing) {
    show(R"({"name": "sky", "components": {"SlicedSprite": {"size": [9, 9], "color": "#0000ff"}}},
            {"name": "veil", "rotation": 17, "components": {"SlicedSprite": {"size": [1.2, 0.6], "color": "#ff000080"}}})");
    const Image shot = engine().screenshot(Passes::All);
    const Pixel veiled = shot.at({100, 50});
    EXPECT_NEAR(veiled.b, 127, 1);
    // 1.2 by 0.6 units are 120 x 60 = 7200 pixels. A gap would lower this count, and a spot
    // blended twice would be a third colour, which the sum below rules out.
    EXPECT_NEAR(std::ranges::count(shot.pixels(), veiled), 120 * 60, 5);
    EXPECT_EQ(std::ranges::count(shot.pixels(), veiled) + std::ranges::count(shot.pixels(), kBlue), 200 * 100);
}

TEST_F(RenderTest, AClipThatDoesNotLoopCompletesOnceAndAPauseHoldsIt) {
    writeFile(folder.path() / "images/dot.png", encodePng(Image({1, 1}, kRed)));
    put("sprites.json", R"({"f/0": {"image": "dot", "size": [1, 1]}, "f/1": {"image": "dot", "size": [1, 1]}})");
    show(R"({"name": "fish", "components": {"Sprite": {}, "SpriteAnimator": {"clips": [
               {"name": "swim", "frames": ["f/0"]}, {"name": "jump", "fps": 2, "loop": false, "frames": "f"}]}}})");
    auto& animator = node("fish").get<SpriteAnimator>();
    int completions = 0;
    animator.onCompleted = [&] { ++completions; };
    animator.play("jump");
    // Two pictures at 2 fps last 60 frames here; 40 are enough to reach f/1 and leave 20, which
    // the pause must not use up.
    frames(40);
    animator.pause();
    frames(100);
    EXPECT_TRUE(animator.isPlaying("jump"));
    EXPECT_EQ(node("fish").get<Sprite>().frame.name, "f/1");
    animator.resume();
    frames(100);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace crayons
