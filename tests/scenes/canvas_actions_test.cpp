/*
 * Opens the colouring pictures in a running app and checks what their controllers do: motion of
 * coloured parts, finales, saved paint, overlays and layout. Tests open a picture blank or already
 * painted, then either play as the child would, by tapping and zooming, or send the controller its
 * messages directly, such as pauseAll, haveColor and Dispose. What follows is judged by the draw
 * list, by positions and angles, or by the calls and sounds recorded. Exchange::CanvasName says
 * which picture is open, so the helpers work on that one.
 */
#include <cmath>

#include "engine/image/codec.h"
#include "engine/render/sprite.h"
#include "foundation/saved_works.h"
#include "painting/colouring/part.h"
#include "support/painted.h"

namespace crayons {
namespace {

using testing::ElementsAre;

// The name is built at each call, such as "Canvas12Actions", so a reference kept from an earlier
// picture must not be used once another is open.
Node& controller(const TestApp& app) { return app.object(Exchange::CanvasName + "Actions"); }

/// Whether anything that an object draws changes during the next few seconds.
bool moves(TestApp& app, const Node& object) {
    // Comparing what is drawn leaves out hidden objects and takes in changes of a sprite or its
    // order as well as movement.
    const auto look = [&] { return collectDrawList(object, engine().camera, engine().screen.size(), Passes::Main); };
    const DrawList before = look();
    // Eight steps of 0.27 seconds cover 2.16 seconds. A cycle of one second is met at eight
    // different phases, so it cannot look still by being sampled at the same point each time. The
    // app's time moves on by as much as was needed.
    for (int i = 0; i < 8; ++i) {
        app.wait(0.27);
        if (look() != before) return true;
    }
    return false;
}

// The wait outlasts the zoom, so that callers find the part at rest in front.
void zoomInto(TestApp& app, int part) {
    app.tap("item" + std::to_string(part) + "/target");
    app.wait(1.6);
}

void zoomOut(TestApp& app) {
    app.back();
    app.wait(1.6);
}

struct Alive {
    int picture;
    // Numbers of the parts that move by themselves once coloured; the other parts must stay still
    // even then.
    std::vector<int> movingParts;
};

class AnimatedPicture : public testing::TestWithParam<Alive> {};

TEST_P(AnimatedPicture, ColouredPartsMoveStandUprightWhileZoomedAndMoveAgainAfterwards) {
    const auto& [picture, movingParts] = GetParam();
    TestApp app;
    app.openPicture(picture);
    // A picture that has just been opened without paint must be still, or the motion seen later
    // would prove nothing.
    EXPECT_FALSE(moves(app, controller(app)));

    openPainted(app, picture);
    for (const auto& part : partsOf(app)) {
        SCOPED_TRACE(part->name);
        const bool alive = std::ranges::count(movingParts, partNumber(part->name)) == 1;
        EXPECT_EQ(moves(app, *part), alive);
        zoomInto(app, partNumber(part->name));
        // Only the busy town's sirens and rotors run on behind the sheet.
        EXPECT_FALSE(moves(app, picture == 8 ? *part : *controller(app).parent()));
        // The remainder takes whole turns away, so a line that stopped at 360 degrees counts as
        // upright like one at 0.
        for (const auto& line : linesOf(*part)) EXPECT_NEAR(std::remainder(line->worldRotation().z, 360), 0, 0.01);
        zoomOut(app);
        // Checked for the still parts too: a zoom must not set a part in motion that did not move
        // before.
        EXPECT_EQ(moves(app, *part), alive);
    }
    // The picture was finished when it opened, so none of the zooms may sound the win.
    EXPECT_EQ(app.heard("win"), 0);
}

INSTANTIATE_TEST_SUITE_P(All, AnimatedPicture,
                         testing::Values(Alive{1, {3, 5, 7}}, Alive{2, {1, 2, 3, 4, 5, 6}},
                                         Alive{3, {3, 4, 5, 6, 7, 8, 9}}, Alive{4, {2}}, Alive{5, {2, 3, 4}},
                                         Alive{6, {1, 2, 3, 5}}, Alive{7, {3, 7}}, Alive{8, {3, 4, 5, 6, 8}},
                                         Alive{9, {1, 3, 5, 6}}, Alive{10, {1, 2, 3, 4}}, Alive{11, {1, 2, 3, 4, 5, 6}},
                                         Alive{12, {1, 4, 5}}, Alive{13, {2, 3}}),
                         [](const auto& info) { return "Picture" + std::to_string(info.param.picture); });

/// The range over which one coordinate of a limb goes while its picture is coloured: a world angle, or else a local
/// position.
struct Reach {
    std::string limb;
    // 0, 1 or 2 for x, y or z.
    int axis;
    // Equal bounds mean that the coordinate must hold its value, as x and y of action0 do in
    // picture 7.
    float low, high;
    bool angle = true;
};

TEST(Motion, EachLimbTurnsOrMovesAsFarAsItsPictureSays) {
    const std::map<int, std::vector<Reach>> pictures{
        {2, {{"action0", 2, 0, 10}, {"action5", 2, 0, 10}}},
        {3, {{"action1", 2, -10, 0}, {"action2", 2, -10, 0}, {"action3", 2, -5, 0}, {"action5", 2, -5, 0}}},
        {4, {{"action0", 2, -5, 0}}},
        {5, {{"action4", 2, 0, 5}, {"action5", 2, -5, 0}, {"action6", 2, 0, 5}}},
        {6,
         {{"action0", 1, -0.8f, 0, false},
          {"action1", 1, 0, 40},
          {"action2", 1, -40, 0},
          {"action3", 2, -10, 0},
          {"action4", 2, 0, 10}}},
        {7,
         {{"action0", 0, -0.807f, -0.807f, false},
          {"action0", 1, 0.557f, 0.557f, false},
          {"action1", 1, -0.4f, 0, false}}},
        {12, {{"action0", 2, -5, 0}, {"action1", 2, -35, 0}, {"action2", 2, 0, 35}}},
    };
    TestApp app;
    for (const auto& [picture, limbs] : pictures) {
        // The low end starts at plus infinity and the high end at minus infinity, so the first
        // sample sets both.
        std::vector<Vec2> seen(limbs.size(), Vec2(INFINITY, -INFINITY));
        const auto sample = [&] {
            for (std::size_t i = 0; i < limbs.size(); ++i) {
                const Reach& reach = limbs[i];
                const Node& limb = app.object(reach.limb);
                // The remainder lies between -180 and 180, so an angle of 355 reads as -5 and fits
                // a range such as -5 to 0.
                const float value =
                    reach.angle ? std::remainder(limb.worldRotation()[reach.axis], 360.0f) : limb.position[reach.axis];
                seen[i] = {std::min(seen[i].x, value), std::max(seen[i].y, value)};
            }
        };
        openPainted(app, picture);
        sample();
        // Samples every frame for four seconds. The bounds are checked to 0.05 degrees, and a
        // coarser step could pass over the moment at which a limb turns back.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            app.wait(1 / 60.0);
            sample();
        }
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << picture << " " << limbs[i].limb << " " << limbs[i].axis);
            const double within = limbs[i].angle ? 0.05 : 0.002;
            EXPECT_NEAR(seen[i].x, limbs[i].low, within);
            EXPECT_NEAR(seen[i].y, limbs[i].high, within);
        }
    }
}

TEST(Motion, SpinsTurnOnceInTheirOwnTime) {
    TestApp app;
    for (const auto& [picture, limb, degreesInASecond] : {std::tuple{3, "action0", 72.0f},
                                                          {5, "action0", -72.0f},
                                                          {5, "action1", 90.0f},
                                                          {5, "action2", -72.0f},
                                                          {5, "action3", 60.0f}}) {
        openPainted(app, picture);
        const float start = app.object(limb).rotation.z;
        app.wait(1);
        // The remainder keeps the sign across a full turn: from 350 to 62 the difference is -288,
        // which becomes 72. At 72 degrees a second a turn takes five seconds.
        EXPECT_NEAR(std::remainder(app.object(limb).rotation.z - start, 360.0f), degreesInASecond, 1.5) << limb;
    }
}

TEST(Finale, WaitsForTheLastPartAndResumesAfterAZoom) {
    TestApp app;
    for (const int picture : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(picture);
        // Opened with 1 as the last argument, the picture keeps its finale back until haveColor
        // arrives for item1.
        openPainted(app, picture, 1);
        // Hiding the parts takes their own motion out of the draw list, so whatever moves below
        // belongs to the finale.
        for (const auto& part : partsOf(app)) part->setActive(false);
        const Node& screen = *controller(app).parent();
        EXPECT_FALSE(moves(app, screen));
        controller(app).send("haveColor", std::string("item1"));
        EXPECT_TRUE(moves(app, screen));
        app.wait(1);
        controller(app).send("pauseAll", std::string("item1"));
        EXPECT_FALSE(moves(app, screen));
        // pauseAll followed by noHaveColor is a zoom that ends without new paint; the finale must
        // go on all the same.
        controller(app).send("noHaveColor", std::string("item1"));
        EXPECT_TRUE(moves(app, screen));
    }
}

TEST(Finale, StartsNoFurtherLegOnceThePictureIsLeft) {
    TestApp app;
    openPainted(app, 1);
    const Node& moon = app.object("moon");
    // The sign of the order tells which leg the moon is on: after 1.6 seconds it has changed to
    // the negative. If Dispose let another leg begin, the order would change again within the two
    // seconds that follow.
    const int frontOrder = moon.get<Sprite>().order;
    app.wait(1.6);
    EXPECT_EQ(moon.get<Sprite>().order, -frontOrder);
    controller(app).send("Dispose");
    app.wait(2);
    EXPECT_EQ(moon.get<Sprite>().order, -frontOrder);

    // The swimming fish and the nesting dolls, whose every leg starts the next.
    for (const auto& [picture, legs] : {std::pair{3, std::vector<std::string>{"fish1", "fish2"}},
                                        {7, {"ultra0", "ultra1", "ultra2", "ultra3", "ultra4"}}}) {
        openPainted(app, picture);
        app.wait(2.2);
        controller(app).send("Dispose");
        for (const auto& leg : legs) {
            // The comparison below is exact, so even a slow drift fails. The legs are watched one
            // after another, the last of the five dolls until 7.5 seconds after Dispose.
            const float x = app.object(leg).position.x;
            app.wait(1.5);
            EXPECT_EQ(app.object(leg).position.x, x) << leg;
        }
    }
}

TEST(Finale, IsAnnouncedOncePerVisitAndNotForAPictureThatOpensFinished) {
    TestApp app;
    const auto wins = [&](const std::vector<std::string>& messages) {
        // Cleared first, so the count covers only the messages sent here and the tenth of a second
        // after them.
        app.record.sounds.clear();
        for (const auto& message : messages) controller(app).send(message, std::string("item2"));
        app.wait(0.1);
        return app.heard("win");
    };
    // Picture 22 opens finished, so neither the opening nor a part coloured again may win.
    openPainted(app, 22);
    EXPECT_EQ(wins({}), 0);
    EXPECT_EQ(wins({"pauseAll", "haveColor"}), 0);
    // Picture 23 opens with part 2 still to do. A zoom without paint gives no win, the first
    // haveColor gives one, and a repeated haveColor gives no second.
    openPainted(app, 23, 2);
    EXPECT_EQ(wins({"pauseAll", "noHaveColor"}), 0);
    EXPECT_EQ(wins({"pauseAll", "haveColor"}), 1);
    EXPECT_EQ(wins({"pauseAll", "haveColor"}), 0);
}

TEST(Finale, AZoomBringsThePartsLimbsToRestOrHoldsThemWhereTheyAre) {
    struct Limb {
        int picture, part;
        std::string action;
        // Whether the limb keeps the height at which the zoom caught it; otherwise it goes back to
        // 0.
        bool held;
    };
    TestApp app;
    for (const auto& [picture, part, action, held] : {Limb{1, 5, "action0", true},
                                                      {8, 5, "action0", false},
                                                      {9, 5, "action1", false},
                                                      {11, 6, "action7", false},
                                                      {11, 2, "action8", false}}) {
        SCOPED_TRACE(action + " of picture " + std::to_string(picture));
        openPainted(app, picture);
        app.wait(0.4);
        const Node& limb = app.object(action);
        app.tap("item" + std::to_string(part) + "/target");
        app.wait(0.1);
        // Read a tenth of a second after the tap, when a held limb must already have stopped. The
        // 1.5 seconds that follow give the others time to return.
        const Vec3 stoppedAt = limb.position;
        app.wait(1.5);
        EXPECT_NEAR(limb.rotation.z, 0, 0.01);
        EXPECT_NEAR(limb.scale.x, 1, 0.001);
        EXPECT_NEAR(limb.scale.y, 1, 0.001);
        EXPECT_NEAR(limb.position.y, held ? stoppedAt.y : 0, 0.001);
        // An exact comparison: a held limb must have been caught away from its rest, and one that
        // returns must end on 0 itself, not merely near it.
        EXPECT_EQ(held, limb.position.y != 0);
    }
}

TEST(FinaleTaps, AFlakeAnswersOnlyInAFinishedPictureAndTurnsTheOtherWayEachTime) {
    TestApp app;
    const auto turnAfterTap = [&](const std::string& flake) {
        app.tap(flake);
        const float before = app.object(flake).rotation.z;
        app.wait(0.2);
        // -1 or 1 for the direction of the turn, and 0 when the flake did not move.
        return glm::sign(app.object(flake).rotation.z - before);
    };
    for (const auto& [picture, name] : {std::pair{1, std::string("star")}, {4, "snow"}}) {
        app.openPicture(picture);
        EXPECT_EQ(turnAfterTap(name + "1"), 0);
        openPainted(app, picture);
        // A braced list is evaluated from left to right, so the first flake is tapped twice before
        // the second. The second flake begins with 1 where the first began with -1, so the taps do
        // not share one alternation.
        EXPECT_THAT((std::array{turnAfterTap(name + "1"), turnAfterTap(name + "1"), turnAfterTap(name + "2")}),
                    ElementsAre(-1, 1, 1));
    }
}

TEST(FinaleTaps, TheHubStopsAndStartsTheWheel) {
    TestApp app;
    openPainted(app, 2);
    // A reference, so each check below reads the wheel's present angle.
    const float& angle = app.object("wheel").rotation.z;
    app.wait(1);
    app.tap("hub");
    app.wait(1);
    // Two seconds have passed but the wheel has turned for only one of them, at 36 degrees a
    // second. After the restart a further second brings it to 72.
    EXPECT_NEAR(angle, 36, 1);
    app.tap("hub");
    app.wait(1);
    EXPECT_NEAR(angle, 72, 2);
}

TEST(FinaleTaps, ATickledFishWaitsForItsClipEvenAcrossAZoom) {
    TestApp app;
    openPainted(app, 3);
    const float& x = app.object("fish1").position.x;
    app.tap("fish1");
    // The fish must still be here about 3.1 seconds later, 1.6 of them spent in zoomInto and 1.5
    // after the back key. In the next 1.5 seconds it swims on towards smaller x.
    const float stoppedAt = x;
    zoomInto(app, 1);
    app.back();
    app.wait(1.5);
    EXPECT_EQ(x, stoppedAt);
    app.wait(1.5);
    EXPECT_LT(x, stoppedAt);
}

TEST(SavedPaint, ALoneStampLayerCountsInSomePicturesOnly) {
    TestApp app;
    for (const auto& [picture, part, counts] : {std::tuple{9, 1, true}, {12, 4, false}}) {
        openPainted(app, picture);
        for (int line = 1; line <= 9; ++line) {
            // Leaves the stamp layers as the only paint. Removing a file that does not exist is no
            // error, so the loop need not know how many lines the part has.
            std::filesystem::remove(PaintFiles(Exchange::CanvasName, part, line).colour);
        }
        app.openPicture(picture);
        EXPECT_EQ(moves(app, *partsOf(app)[part - 1]), counts) << picture;
    }
}

TEST(SavedPaint, ALayerThatIsDamagedOrOfAnotherSizeIsBlankAndCanBePaintedAgain) {
    TestApp app;
    app.openPicture(12);
    const auto layer = [&](const std::string& name) {
        return app.object("item2/line1/" + name).get<Sprite>().frame.texture->copyPixels();
    };
    // Taken before any damaged file is written, as the measure of an unpainted layer.
    const Image blank = layer("draw");
    const PaintFiles files("Canvas12", 2, 1);
    // The first is no PNG at all; the second is a valid one, but 3 by 3 pixels.
    for (const Bytes& bad : {Bytes(100, 'x'), encodePng(Image({3, 3}, {255, 0, 0, 255}))}) {
        writeFile(files.colour, bad);
        writeFile(files.stamps, bad);
        // The saved layers are read when a picture opens, so the files have to be in place before
        // this.
        app.openPicture(12);
        EXPECT_TRUE(layer("draw") == blank);
        EXPECT_TRUE(layer("draw2") == Image(blank.size(), kClearPixel));
        zoomInto(app, 2);
        app.drag({640, 420}, {560, 440});
        // The damaged file must not leave the layer locked: a stroke drawn in the zoomed part has
        // to change it.
        EXPECT_FALSE(layer("draw") == blank);
    }
}

TEST(SavedPaint, ALayerThatCannotBeReadIsNoPaint) {
    TestApp app;
    const std::vector<std::pair<std::string, std::function<Bytes(Bytes)>>> damages{
        {"garbage", [](const Bytes&) { return Bytes(100, 'x'); }},
        {"cut short",
         [](Bytes png) {
             png.resize(png.size() / 2);
             return png;
         }},
        {"a byte changed",
         [](Bytes png) {
             // Flips one bit in the middle of the file. PNG chunks carry a checksum, so the change
             // can be told even where the data would still unpack.
             png.at(png.size() / 2) ^= 1;
             return png;
         }},
        {"of another size", [](const Bytes&) {
             return encodePng(Image({3, 3}, {255, 0, 0, 255}));
         }}};
    const auto damage = [](int part, const std::function<Bytes(Bytes)>& how) {
        for (int line = 1; line <= 9; ++line) {
            const PaintFiles files(Exchange::CanvasName, part, line);
            for (const Path& file : {files.colour, files.stamps}) {
                // Only layers that exist are overwritten; one that was never saved stays missing.
                if (fileExists(file)) writeFile(file, how(readFile(file)));
            }
        }
    };
    // Opens the picture again and leaves it, telling whether it was finished.
    const auto finished = [&] {
        app.openPicture(Exchange::pictureNumber());
        // Only the calls made by Dispose are to count, not those made on opening.
        app.record.calls.clear();
        controller(app).send("Dispose");
        // The scene is named outright, so this lambda answers for picture 13 alone.
        return std::ranges::count(app.callsOf("Statistics"), HostArguments{"finish_scene", "scene13"}) == 1;
    };

    openPainted(app, 13);
    // Shows that the undamaged picture does report its finish, so a missing report below comes
    // from the damage.
    ASSERT_TRUE(finished());
    for (const auto& [what, how] : damages) {
        openPainted(app, 13);
        damage(1, how);
        EXPECT_FALSE(finished()) << "one part " << what;
        // Paints the picture anew, because the damage to part 1 is still on the disk.
        openPainted(app, 13);
        for (int part = 1; part <= std::ssize(partsOf(app)); ++part) damage(part, how);
        EXPECT_FALSE(finished()) << "every part " << what;
        // Looks at the same visit as the check before: with every part unreadable, leaving makes
        // no Statistics call of any kind.
        EXPECT_THAT(app.callsOf("Statistics"), testing::IsEmpty());
    }

    // A part whose paint is lost stays still.
    openPainted(app, 9);
    damage(1, damages.front().second);
    app.openPicture(9);
    EXPECT_FALSE(moves(app, *partsOf(app)[0]));
}

TEST(Leaving, ReportsTheMeanScoreWithHalvesToEvenAndNoFinishForAnUnfinishedPicture) {
    TestApp app;
    // The figures fit six scores of which the other five add up to 300. 363 / 6 is 60.5 and goes
    // down to the even 60, 369 / 6 is 61.5 and goes up to the even 62, and 400 / 6 is 66.67 and
    // gives 67.
    for (const auto& [firstPart, mean] : {std::pair{63, 60}, {69, 62}, {100, 67}}) {
        app.openPicture(9);
        engine().settings.set("ck_Canvas9_item1", firstPart);
        app.record.calls.clear();
        controller(app).send("Dispose");
        EXPECT_THAT(app.record.calls, ElementsAre(HostCall{"count", {"score_scene", "Canvas9", mean}}));
    }
}

TEST(Overlays, AZoomHidesThemExceptUnderTheSea) {
    TestApp app;
    for (const int picture : {7, 3}) {
        app.openPicture(picture);
        controller(app).send("onNormalAll");
        // The overlay belongs to the second part while the zoom below goes to the first, so it is
        // one that the zoom leaves behind.
        const auto& overlay = linesOf(*partsOf(app)[1])[0]->child("normal").get<Sprite>();
        EXPECT_TRUE(overlay.enabled());
        zoomInto(app, 1);
        EXPECT_EQ(overlay.enabled(), picture == 3);
    }
}

TEST(Overlays, TheNestingDollsShowTheirsWithTheLines) {
    TestApp app;
    app.openPicture(7);
    for (const int doll : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(doll);
        const auto& overlay = app.object("ultra" + std::to_string(doll) + "/normal").get<Sprite>();
        const int order = overlay.order;
        EXPECT_FALSE(overlay.enabled());
        controller(app).send("onNormalAll");
        EXPECT_TRUE(overlay.enabled());
        EXPECT_EQ(overlay.order, order + 2);
        // The second message has to undo the first completely. An order that was not put back
        // would climb by 2 each time, and the next doll's check expects to start with its overlay
        // hidden.
        controller(app).send("onNormalAll");
        EXPECT_FALSE(overlay.enabled());
        EXPECT_EQ(overlay.order, order);
    }
}

/// What a 16:9 screen and a 4:3 one multiply an object's local position, or its local scale, by, against a 3:2 one.
struct Fitted {
    int picture;
    std::string object;
    Vec3 wide;
    Vec3 narrow;
    bool scale = false;
};

TEST(Layout, FitsEachObjectByItsPicturesOwnFactors) {
    // r is 3:2 divided by 16:9, or 27/32, and r43 is 4:3 divided by 3:2, or 8/9. m and m43 lie
    // halfway between these and 1: (1 + 27/32) / 2 is 0.921875 and (1 + 8/9) / 2 is 17/18.
    constexpr float r = 0.84375f, m = 0.921875f, r43 = 8 / 9.0f, m43 = 17 / 18.0f;
    const auto moved = [](int picture, const char* object, Vec2 wide, Vec2 narrow) {
        // The factor for z is 0, so whatever depth was authored, a moved object must end with a
        // local z of 0 on both screens.
        return Fitted{picture, object, {wide, 0}, {narrow, 0}};
    };
    const auto scaled = [](int picture, const char* object, Vec3 wide, Vec3 narrow) {
        return Fitted{picture, object, wide, narrow, true};
    };
    const std::vector<Fitted> table{
        moved(1, "Canvas1Actions/item2", {1 / r, 1}, {1, 1}),
        moved(1, "Canvas1Actions/item5", {1, 1}, {1, 1}),
        scaled(2, "Canvas2Actions", {r, r, 1}, {r43, r43, 1}),
        moved(2, "bigTop", {2 - r, 1}, {r43, 1}),
        scaled(2, "bigTop", {1, 1, 1}, {r43, r43, 1}),
        scaled(3, "Canvas3Actions", {r, r, 1}, {r43, r43, 1}),
        moved(3, "fish1", {1, m}, {1, 1}),
        moved(3, "fish2", {1, m}, {1, m43}),
        moved(4, "chimney", {1 / r, 1}, {1, 1}),
        moved(4, "item6", {1 / r, 1}, {1, 1}),
        moved(4, "item5", {1, 1}, {1, 1}),
        moved(5, "item5", {1 / r, 1}, {1, 1 / r43}),
        moved(5, "item1", {1, 1}, {1, 1}),
        scaled(5, "bg", {1, m, 1}, {1, 1, 1}),
        moved(6, "item2", {1, 1}, {m43, 1}),
        moved(6, "item4", {1, 1}, {1, 1 / r43}),
        moved(7, "item7", {1 / m, 1}, {m43, 1}),
        moved(7, "item2", {1, 1}, {1, 1}),
        moved(8, "Canvas8Actions/airship", {1, 1 / (2 * r - 1)}, {1, 1 / r43}),
        moved(8, "Canvas8Actions/hillL", {1, 1}, {r43, 1}),
        moved(9, "Canvas9Actions/item6", {1 / r, 1}, {1, 1}),
        moved(9, "Canvas9Actions/fence", {1, r}, {1, 1}),
        moved(10, "Canvas10Actions/item2", {1, m}, {1, 1}),
        moved(10, "Canvas10Actions/item3", {1 / r, 1}, {r43, 1}),
        moved(10, "Canvas10Actions/paperStar", {1, 2 * r - 1}, {1, 1}),
        scaled(10, "bg", {1, r, 1}, {1, 1, 1}),
        moved(11, "Canvas11Actions/item5", {1 / r, 1}, {1, 1}),
        moved(11, "Canvas11Actions/item4", {1, 1}, {1, 1}),
        moved(12, "item1", {1 / r, 1}, {1, 1 / (2 * r43 - 1)}),
        moved(12, "item5", {1 / r, 1}, {1, 1 / r43}),
        moved(12, "item3", {1 / r, 1}, {1, 1}),
        scaled(12, "bg", {1, r, 1}, {r43, 1, 1}),
        moved(13, "item2", {1, 1}, {1, 1}),
        scaled(13, "bg", {1, r, 1}, {1, 1, 1}),
        moved(14, "item1", {1 / r, r}, {1, 1}),
        moved(14, "item6", {r, r}, {1, 1}),
        moved(14, "item3", {1, 1}, {1, 1}),
        moved(14, "pond", {1, r}, {1, 1}),
        scaled(14, "bg", {1, r, 1}, {1, 1, 1}),
        moved(15, "item1", {1, 1}, {1, 1}),
        moved(16, "farWood", {1, r}, {1, 1}),
        scaled(16, "bg", {1, r, 1}, {1, 1, 1}),
        moved(17, "item2", {1, 1 / m}, {1, 1 / r43}),
        moved(18, "item1", {1, 1}, {1, 1}),
        moved(19, "item3", {1 / r, 1}, {1, 1}),
        moved(19, "item4", {r, 1}, {1, 1}),
        scaled(19, "bg", {1, r, 1}, {1, 1, 1}),
        moved(20, "item1", {1, 1}, {1, 1}),
        scaled(20, "bg", {1, r, 1}, {1, 1, 1}),
        moved(21, "Canvas21Actions/item9", {1, 1}, {1 / m43, 1}),
        scaled(21, "Canvas21Actions/bg", {1, m, 1}, {1, m43, 1}),
        moved(22, "Canvas22Actions/item2", {1 / r, 1}, {1, 1}),
        scaled(22, "Canvas22Actions/bg", {1, m, 1}, {1, m43, 1}),
        scaled(23, "Canvas23Actions/bg", {1 / r, 1, 1}, {1 / r, m43, 1}),
    };
    const auto fitted = [&](IVec2 size) {
        TestApp app({.size = size});
        std::vector<Vec3> found;
        for (const Fitted& entry : table) {
            // The table is grouped by picture, so each scene is opened once for a screen and its
            // rows are read together. A row placed out of its group would only cost another
            // opening.
            if (Exchange::CanvasName != "Canvas" + std::to_string(entry.picture)) app.openPicture(entry.picture);
            const Node& object = app.object(entry.object);
            found.push_back(entry.scale ? object.scale : object.position);
        }
        return found;
    };
    // A screen of 3:2, against which the factors are given. The three lists follow the order of
    // the table, so one index picks the same object in each.
    const auto authored = fitted({1152, 768});
    const auto wide = fitted({1280, 720});
    const auto narrow = fitted({1024, 768});
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(testing::Message() << table[i].picture << " " << table[i].object);
        for (const auto& [found, factors] : {std::pair{wide[i], table[i].wide}, {narrow[i], table[i].narrow}}) {
            // A coordinate authored as 0 is expected to stay 0, whatever its factor says.
            for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(found[axis], authored[i][axis] * factors[axis], 1e-4);
        }
    }
}

TEST(Layout, PlacesTheCastlesGroundAndTheHighestBalloonWhereTheScreenSays) {
    // Each height is that of the 3:2 screen times 1.5 over the screen's own ratio. For 1920 by
    // 1080 that is 0.84375, which takes the ground from -0.4494 to -0.3792; for 1280 by 800 it is
    // 0.9375, which gives -0.4213.
    for (const auto& [size, ground, balloon] : {std::tuple{IVec2{1152, 768}, -0.44943818f, 0.67045450f},
                                                {IVec2{1920, 1080}, -0.37921351f, 0.56569600f},
                                                {IVec2{1280, 800}, -0.42134833f, 0.62855113f}}) {
        TestApp app({.size = size});
        app.openPicture(14);
        EXPECT_FLOAT_EQ(app.object("bg").position.y, ground);
        app.openPicture(17);
        EXPECT_FLOAT_EQ(app.object("item1").position.y, balloon);
    }
}

TEST(Layout, StaysFiniteAndTheRightWayUpOnScreensOfThreeToOneAndLonger) {
    // In the layout table the airship's height is divided by 2r - 1, where r is 1.5 over the
    // screen's ratio. At 3:1 that divisor would be 0 and at 4:1 it would be -0.25, so these widths
    // ask for a height that is still between 0 and 1.
    for (const int width : {2160, 2880}) {
        TestApp app({.size = {width, 720}});
        app.openPicture(8);
        EXPECT_THAT(app.object("airship").position.y, testing::AllOf(testing::Gt(0), testing::Lt(1)));
        app.openPicture(10);
        EXPECT_TRUE(app.canTap("item2/target"));
    }
}

}  // namespace
}  // namespace crayons
