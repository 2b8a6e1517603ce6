/*
 * Measures where the colouring screen puts its controls on several screen shapes and cut-outs, and
 * how a picture part is scaled to fit. The parameterised test opens the app at one size, zooms
 * into two parts in turn and compares the boxes of the controls with the safe area, with one
 * another and with the paintable pixels of the part. Boxes are in screen pixels with y growing
 * downwards, so a point has to be flipped before the camera can turn it into a world position. The
 * last two tests check the arithmetic of the zoom scale and of the drag limits by themselves.
 */
#include "foundation/ui_adaptation.h"
#include "painting/colouring/item_move.h"
#include "painting/colouring/picture_fit.h"
#include "painting/colouring_app.h"

namespace crayons {
namespace {

// Keep button7 last: the layout test cuts it off with end() - 1 and checks it only against the
// part.
const std::vector<std::string> kPaintingControls{"buttonNormalAll", "buttonNormal", "buttonCommon", "buttonMagic",
                                                 "buttonBucket",    "buttonDone",   "buttonEraser", "button7"};

/// Screen pixels from the top left.
Rect boxOf(const ColouringApp& app, const std::string& name) { return screenRect(app.object(name)).value(); }

/// The upright box around a round button, without the empty edge of its sprite.
Rect discOf(const ColouringApp& app, const std::string& name) {
    const Node& button = app.object(name);
    // The sprite's own size times the scale of its whole transform gives pixels; boxOf supplies
    // nothing but the centre.
    const Vec2 size =
        button.get<Sprite>().bounds().size() * (engine().camera.worldToScreen() * button.toWorld()).scale();
    // A sprite 100 pixels wide counts as 92, so 4 pixels on either side may overlap a neighbour.
    return Rect::around(boxOf(app, name).center(), size * 0.92f);
}

// Hidden means moved wholly off the screen. The list is taken by value because the lid is added to
// it.
void expectHidden(const ColouringApp& app, std::vector<std::string> names) {
    names.push_back("buttonNormal/lid");
    for (const std::string& name : names) {
        EXPECT_TRUE(boxOf(app, name).intersected({{0, 0}, engine().screen.size()}).empty()) << name;
    }
}

// Samples the whole box at every second pixel and asks the mask of each line of the part whether
// that point can be painted. Collecting the hits in one flag gives one failure per line instead of
// one per pixel.
void expectClearOfThePart(const ColouringApp& app, const std::string& name, const Node& part) {
    const Rect box = boxOf(app, name);
    for (const Ref<Node>& line : linesOf(part)) {
        const ItemData mask(*line);
        bool touched = false;
        for (float y = box.min.y; y < box.max.y; y += 2) {
            for (float x = box.min.x; x < box.max.x; x += 2) {
                touched |= mask.isPaintable(mask.pixelAt(engine().camera.toWorld(flipped({x, y}))));
            }
        }
        EXPECT_FALSE(touched) << name << " touches " << part.name;
    }
}

// The cut-out is a pair of widths, not a position: its y is what other tests here subtract from
// the right edge.
struct Phone {
    Platform platform;
    IVec2 cutout;
};

class ColouringLayout : public testing::TestWithParam<std::tuple<IVec2, Phone>> {};

TEST_P(ColouringLayout, ControlsAreOutOfSightOrClearOfEverything) {
    const auto [size, phone] = GetParam();
    ColouringApp app({.size = size, .platform = phone.platform, .cutout = phone.cutout});
    app.answers["IsShowWxGames"] = true;
    const Rect safe = engine().screen.safeArea();
    expectHidden(app, kPaintingControls);

    // The tallest and the widest.
    for (const int part : {4, 5}) {
        app.zoomIn(part);
        std::vector<std::string> buttons{"buttonBack", "buttonMore"};
        // Two buttons plus the first seven of the list, nine in all.
        buttons.insert(buttons.end(), kPaintingControls.begin(), kPaintingControls.end() - 1);
        for (const std::string& name : buttons) {
            const Rect box = discOf(app, name);
            // The overlap equals the box only if no part of the box sticks out of the safe area.
            EXPECT_EQ(box.intersected(safe), box) << name;
            EXPECT_TRUE(app.canTap(name)) << name;
            expectClearOfThePart(app, name, app.object("item" + std::to_string(part)));
            for (const std::string& other : buttons) {
                // A button overlaps itself, so that pair is let through by name.
                EXPECT_TRUE(other == name || box.intersected(discOf(app, other)).empty()) << name << ", " << other;
            }
        }
        EXPECT_LT(discOf(app, "buttonEraser").max.y, boxOf(app, "buttonNormal/lid").min.y);
        EXPECT_GE(boxOf(app, "button0").min.y, boxOf(app, "buttonNormal/lid").min.y);
        expectClearOfThePart(app, "button7", app.object("item" + std::to_string(part)));
        // Eight drags to the left bring the strip to its end, where the last crayon must still
        // stop short of the lid.
        for (int i = 0; i < 8; ++i) app.drag({size.x * 0.6f, size.y - 20}, {size.x * 0.1f, size.y - 20});
        app.wait(1);
        EXPECT_LE(boxOf(app, "button29").max.x, boxOf(app, "buttonNormal/lid").min.x);
        // Zooming out again checks that the controls leave, and gives the next part the same
        // starting point.
        app.tap("buttonNormal");
        app.wait(1.6);
        expectHidden(app, kPaintingControls);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ColouringLayout,
    testing::Combine(testing::Values(k4By3, k3By2, k16By9, k21By9),
                     testing::Values(Phone{Platform::Android, {0, 0}}, Phone{Platform::Android, {0, 80}},
                                     Phone{Platform::Android, {80, 0}}, Phone{Platform::IPhone, {80, 80}})));

TEST(ColouringFit, APartWithoutAScaleOfItsOwnFitsByHeightOrElseByWidth) {
    const ScreenFit screen(k3By2);
    // The first part becomes 1.36 * 3.84 = 5.2224 units high. For the same height the second would
    // need 0.68 and be 13.6 wide, so its width decides: 0.44064 * 20 = 8.8128.
    EXPECT_FLOAT_EQ(fallbackZoomScale({4, 3.84f}, screen), 1.36f);
    EXPECT_FLOAT_EQ(fallbackZoomScale({20, 7.68f}, screen), 0.44064f);
}

TEST(ColouringFit, DragBoundsFollowTheScreen) {
    TestApp app;
    // Both cases shorten the range by 0.15625: a half takes 0.078125 off either end, a whole takes
    // it all off the upper end.
    for (const auto& [isHalf, fitted] : {std::pair{true, Vec2{0.921875f, -0.921875f}}, {false, {0.84375f, -1}}}) {
        auto& move = engine().world.root().addChild("item1").add<ItemMove>();
        move.height = {1, -1};
        move.isHalf = isHalf;
        // The limits must be set before this frame, because the fitted values are read right after
        // it.
        app.frame();
        EXPECT_EQ(move.height, fitted);
    }
}

}  // namespace
}  // namespace crayons
