/*
 * Drives the colouring screen with single presses, moves and lifts, and reads the paint and stamp
 * layers, the lit tools, the sounds and the toasts to see what each gesture did. Most tests zoom
 * into part 4 of the default picture and work at app.spot(), a screen point on that part whose
 * pixel paintAtSpot reads back. Several leave the finger down on purpose, since a stroke must end
 * with its part, a popup or the score stamp and not only when the finger lifts. Waits matter: the
 * zoom and the stamp lock the screen for a while.
 */
#include "bridge/ad_control.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/text.h"
#include "foundation/saved_keys.h"
#include "painting/colouring_app.h"

namespace crayons {
namespace {

const std::array<std::string, 5> kTools{"buttonCommon", "buttonMagic", "buttonBucket", "buttonDone", "buttonEraser"};

// Joins the names of the tools whose star shows, so a second lit tool would make a string that
// equals no single name.
std::string litTools(const ColouringApp& app) {
    std::string lit;
    for (const std::string& tool : kTools) lit += app.shown(tool + "/star") ? tool : "";
    return lit;
}

TEST(Colouring, OnlyAStillTapOnAPartZoomsIt) {
    ColouringApp app;
    const Vec2 part = *tapPoint(app.object("item4/target"));
    // One pixel of movement in one step is already enough to make this a drag instead of a tap.
    app.drag(part, part + Vec2{1, 0}, 1);
    app.tapAt({640, 20});
    EXPECT_FALSE(app.locked());

    app.tapAt(part);
    EXPECT_TRUE(app.locked());
    // The lock must be gone 1.1 seconds after the tap, with the part at its resting place.
    app.wait(1.1);
    EXPECT_FALSE(app.locked());
    EXPECT_LT(glm::distance(app.object("item4").worldPosition(), {0, 0.1f, 0}), 1e-4);
}

TEST(Colouring, EachToolLeavesItsOwnMark) {
    ColouringApp app;
    app.zoomIn(4);
    // A tap without movement leaves no mark with the crayon; the stroke below needs a press and a
    // move.
    app.tapAt(app.spot());
    EXPECT_EQ(app.paintAtSpot(), kWhitePixel);

    app.down(app.spot());
    app.move(app.spot() + Vec2{5, 0});
    // Crayon 7 is selected from the start.
    EXPECT_EQ(app.paintAtSpot(), app.crayon(7));
    EXPECT_TRUE(app.shown("pen_cursor(Clone)"));
    app.up();
    EXPECT_FALSE(app.shown("pen_cursor(Clone)"));

    app.tap("button9");
    app.fill();
    EXPECT_EQ(app.paintAtSpot(), app.crayon(9));

    const Image unstamped = app.stamps();
    app.tap("buttonDone");
    app.drag(app.spot(), app.spot() + Vec2{9, 0});
    EXPECT_FALSE(app.stamps() == unstamped);
    // One for the fill and one for the stamp, although the finger moved while stamping.
    EXPECT_EQ(app.heard("tiny"), 2);

    app.tap("buttonMagic");
    app.scribble();
    // The magic tool copies the normal layer at the same pixel, and takes away the stamp that lay
    // there.
    EXPECT_EQ(app.paintAtSpot(), app.layer("normal").at(app.spotPixel()));
    EXPECT_EQ(app.stamps().at(app.spotPixel()), kClearPixel);

    app.tap("buttonEraser");
    app.scribble();
    EXPECT_EQ(app.paintAtSpot(), kWhitePixel);
    EXPECT_EQ(app.heard("eraserLoop"), 1);
}

TEST(Colouring, AStrokeKeepsToTheRegionItBeganIn) {
    ColouringApp app;
    app.zoomIn(4);
    app.down(app.spot());
    // Crosses the whole screen, so the stroke passes over many regions it has to leave alone.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1279, 719}, Vec2{0, 719}, Vec2{1279, 0}}) app.move(corner);
    app.up();
    const Image mask = app.layer("check");
    const Pixel region = mask.at(app.spotPixel());
    // Walks the mask and the paint side by side: where the mask differs from the colour under the
    // first press, the paint must be transparent or white.
    EXPECT_TRUE(std::ranges::equal(mask.pixels(), app.colours().pixels(), [&](Pixel in, Pixel paint) {
        return in == region || paint.a == 0 || paint == kWhitePixel;
    }));
    // Without this the test would also pass if nothing had been painted.
    EXPECT_NE(app.paintAtSpot(), kWhitePixel);
}

// These pictures are scaled once more by their controllers, or unevenly.
TEST(Colouring, PaintLandsUnderTheFingerInEveryLayout) {
    for (const int picture : {2, 3, 21}) {
        for (const IVec2 size : {k4By3, k16By9, k21By9}) {
            ColouringApp app({.size = size}, picture);
            app.zoomIn(1);
            const Vec2 finger = app.spot();
            app.drag(finger, finger + Vec2{1, 0}, 1);
            const Image seen = engine().screenshot(Passes::Main);
            // The finger counts y from the top, the screenshot from the bottom, hence the flip.
            EXPECT_EQ(seen.at(flipped(finger)), app.crayon(7)) << picture << " at " << size.x;

            // Far from the mask's corner another line's art may cover the paint, so the layer is read there.
            const IVec2 far = app.farSpotPixel();
            app.drag(app.onScreen(far), app.onScreen(far) + Vec2{1, 0}, 1);
            EXPECT_EQ(app.colours().at(far), app.crayon(7)) << picture << " at " << size.x << ", far from the corner";
        }
    }
}

TEST(Colouring, AStrokeEndsWithItsFingerOrItsPart) {
    // Each entry runs while a stroke is under way. Some lift the finger and some do not;
    // afterwards the moves come without a new press, so they must not paint. The key names the
    // failing case.
    const std::map<std::string, std::function<void(ColouringApp&)>> interruptions{
        {"a popup",
         [](ColouringApp& app) {
             ads().PanelRestShowCallBack.raise("xiuxi", "");
             app.wait(0.5);
             app.up();
             app.tap("buttonQuit");
             app.wait(0.5);
         }},
        {"a rest prompt over the finger",
         [](ColouringApp& app) {
             // The answer has to be in place before the message, because handling the message asks
             // for it.
             app.answers["isShowRelax"] = true;
             app.message("onShowExit");
             app.wait(0.5);
             app.back();
             app.wait(0.5);
         }},
        {"the hint",
         [](ColouringApp& app) {
             // The hint is sent straight to the panel, since the only finger is busy with the
             // stroke. Tapping the button afterwards turns it off, and the old stroke must not
             // resume.
             app.object("PanelDraw").send("onNormal");
             app.up();
             app.tap("buttonNormalAll");
         }},
        {"the score stamp", [](ColouringApp& app) { app.back(); }},
        {"the zoom-out", [](ColouringApp& app) { app.zoomOut(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        ColouringApp app;
        app.zoomIn(4);
        const Vec2 start = app.spot();
        app.down(start);
        app.move(start + Vec2{2, 0});
        // Taken after the first move, when the stroke has begun, so any later change comes from
        // the moves below.
        const Image painted = app.colours();
        interrupt(app);
        app.move(start + Vec2{15, 15});
        app.move(start - Vec2{15, 15});
        EXPECT_TRUE(app.colours() == painted) << name;
        EXPECT_FALSE(app.shown("pen_cursor(Clone)")) << name;
    }
}

TEST(Colouring, APressOnAControlOrUnderTheLockPaintsNothing) {
    ColouringApp app;
    app.zoomIn(4);
    // The bucket needs no movement to paint, so a single tap that got through would show.
    app.tap("buttonBucket");
    LockScreen::getInstance().lockAll();
    app.tapAt(app.spot());
    LockScreen::getInstance().unlockAll();
    for (const char* control : {"button3", "buttonBucket"}) {
        const Vec2 finger = *tapPoint(app.object(control));
        Node& part = app.object("item4");
        // Both points go through the camera first, so the difference is a distance in the world
        // and can be added to the part's position.
        const Vec2 shift = engine().camera.toWorld(flipped(finger)) - engine().camera.toWorld(flipped(app.spot()));
        // Brings the paintable spot exactly under the control; now only the control keeps the tap
        // from painting.
        part.setWorldPosition(part.worldPosition() + Vec3{shift, 0});
        app.tapAt(finger);
    }
    EXPECT_EQ(app.heard("tiny"), 0);
    EXPECT_EQ(app.paintAtSpot(), kWhitePixel);
}

TEST(Colouring, TheHintAndTheCrayonsSwitchTools) {
    ColouringApp app;
    app.zoomIn(4);
    // What to tap, which tool must be lit after it, and whether the crayons can then be tapped.
    struct Step {
        const char* tapped;
        const char* lit;
        bool strip;
    };
    // The order counts: each step starts from the tool and the hint that the steps before it left.
    const std::vector<Step> steps{
        {"buttonMagic", "buttonMagic", false},
        {"buttonNormalAll", "", true},
        {"button2", "buttonCommon", true},
        {"buttonNormalAll", "", true},
        {"buttonNormalAll", "buttonMagic", false},  // A crayon does not change the tool that is remembered...
        {"buttonBucket", "buttonBucket", true},
        {"buttonNormalAll", "", true},
        {"button1", "buttonBucket", true},  // ...and goes back to the bucket, if that is the one.
        {"buttonNormalAll", "", true},
        {"buttonEraser", "buttonEraser", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps.data());
        app.tap(step.tapped);
        // Gives the strip time to rise or sink before its crayons are tried.
        app.wait(0.6);
        const bool hint = !*step.lit;
        EXPECT_EQ(litTools(app), step.lit);
        EXPECT_EQ(app.canTap("button2"), step.strip);
        // The two sprites exclude each other: the hint shows normal, painting shows draw2.
        EXPECT_EQ(app.line().child("normal").get<Sprite>().enabled(), hint);
        EXPECT_EQ(app.line().child("draw2").get<Sprite>().enabled(), !hint);
    }
    // The hint button is tapped five times above, but one tap turns the hint off, and that one is
    // not reported.
    EXPECT_THAT(app.callsOf("Statistics"), testing::Contains(HostArguments{"draw_normal", "video_none"}).Times(4));

    // Zooming out with the hint still on must restore the drawing, and the next part must start
    // with the crayon.
    app.tap("buttonNormalAll");
    app.zoomOut();
    EXPECT_TRUE(app.line().child("draw").get<Sprite>().enabled());
    app.zoomIn(1);
    EXPECT_EQ(litTools(app), "buttonCommon");
    EXPECT_FALSE(app.object("buttonNormalAll").get<SpriteAnimator>().playing());
}

TEST(Colouring, TheScoreIsTheMeanShareOfTheLines) {
    ColouringApp app;
    std::vector<ItemData> lines;
    for (const Ref<Node>& line : linesOf(app.object("item4"))) lines.emplace_back(*line);
    ASSERT_EQ(lines.size(), 2);
    // The score is 60 + 40 * the mean share. No progress gives 60, and one full line of two gives
    // 60 + 40 * 0.5 = 80.
    EXPECT_EQ(scoreOf(lines), 60);
    lines[1].current = lines[1].max;
    EXPECT_EQ(scoreOf(lines), 80);
    // A line counts as full at most: a share of 2 would otherwise give a mean of 1.5 and a score
    // of 120.
    lines[0].current = 2 * lines[0].max;
    EXPECT_EQ(scoreOf(lines), 100);
}

TEST(Colouring, TheStampShowsTheScoreOfTheMomentEvenWithTheFingerDown) {
    ColouringApp app;
    app.zoomIn(4);
    app.down(app.spot());
    // Sweeps from side to side in 48 rows, 15 pixels apart, to collect more than the base score.
    for (float y = 0; y < 720; y += 15) {
        for (const float x : {0, 1279}) app.move({x, y});
    }
    app.back();
    const Ref<Text> text = app.object("PanelChuo(Clone)/text").get<Text>();
    // The text is already set while it is still hidden, so the score can be read at once.
    const int score = std::stoi(text->text);
    EXPECT_GT(score, 60);

    // Counted from the back: hidden at 0.6 seconds, shown by 0.75, no toast yet at 1.9, gone by
    // 2.05 with the zoom-out still locking the screen, and the score saved by 3.05.
    app.wait(0.6);
    EXPECT_FALSE(text->enabled());
    app.wait(0.15);
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(app.heard("win"), 1);
    app.wait(1.15);
    EXPECT_THAT(app.toasts(), testing::IsEmpty());
    app.wait(0.15);
    // The reference turns false once the panel and its text are destroyed.
    EXPECT_FALSE(text);
    EXPECT_TRUE(app.locked());
    app.wait(1);
    EXPECT_EQ(engine().settings.getInt(keys::partScore("Canvas12", 4), 0), score);
}

}  // namespace
}  // namespace crayons
