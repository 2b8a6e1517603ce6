/*
 * Tests the picture gallery through MenuApp: where its buttons stand, how it scrolls and remembers
 * its place, and how it opens a picture. The rest check that prompts, videos and promos hand the
 * screen back when they end. The place is compared through the x position of the content, which
 * falls as the child swipes onward, so a smaller number means further along. A swipe waits for the
 * scrolling to stop, except where a test needs the content still in motion.
 */
#include "engine/image/codec.h"
#include "engine/render/sprite_animator.h"
#include "engine/widgets/scroll_area.h"
#include "foundation/exchange.h"
#include "foundation/lock_screen.h"
#include "menus/menu_fixture.h"
#include "online/tile.h"
#include "support/loopback_server.h"

namespace crayons {
namespace {

std::string buttonOf(int picture) { return "Canvas" + std::to_string(picture); }

void swipeLeft(MenuApp& app) {
    app.drag({900, 300}, {200, 300}, 30);
    app.wait(2);
}

/// How much of a button's width lies in the safe area, from 0 to 1.
float shareInView(const MenuApp& app, int picture) {
    const Rect frame = screenRect(app.object(buttonOf(picture) + "/frame")).value();
    // The overlap is held at zero, because a button wholly outside the area could otherwise give a
    // negative width. A frame cut in half by the edge gives 0.5.
    return std::max(frame.intersected(engine().screen.safeArea()).size().x, 0.0f) / frame.size().x;
}

TEST(Gallery, ShowsEveryPictureInTheOrderForGirlsOrBoysAndComesToRest) {
    MenuApp app;
    for (const auto& [scene, order] : {std::pair{"homeGirl", Exchange::girl}, std::pair{"homeBoy", Exchange::boy}}) {
        app.open(scene);
        // Time for the buttons' entrance to end; the last check in the loop requires that nothing
        // moves any more.
        app.wait(1);
        for (int slot = 0; slot < kPictureCount; ++slot) {
            const Node& button = app.object(buttonOf(order[slot]));
            // The pictures fill columns of two, top before bottom. The whole-number division gives
            // the column: slot 5 is in column 2, at x = -3.48 + 2 * 2.77 = 2.06, and being odd it
            // takes the lower row at -1.7.
            EXPECT_NEAR(button.position.x, -3.48 + slot / 2 * 2.77, 1e-4) << scene << slot;
            EXPECT_FLOAT_EQ(button.position.y, slot % 2 == 0 ? 0.9f : -1.7f);
            EXPECT_EQ(app.spriteOf(button.name + "/picture"), "gallery/" + std::to_string(order[slot]));
            EXPECT_FALSE(button.get<SpriteAnimator>().playing() || tween::isLive(button));
        }
    }
}

TEST(Gallery, AColumnPeeksInAndBothEndsCanBeReachedOnEveryScreen) {
    for (const Launch& setup :
         {Launch{.size = k4By3}, Launch{.size = k3By2}, Launch{.size = k16By9}, Launch{.size = {1440, 720}},
          Launch{.size = k21By9}, Launch{.size = {1560, 720}, .cutout = {80, 40}}}) {
        SCOPED_TRACE(setup.size.x);
        MenuApp app(setup);
        app.open("homeBoy");
        EXPECT_EQ(shareInView(app, Exchange::boy.front()), 1);
        // Some picture has to be cut by the edge, with between 15 and 85 percent of its width in
        // view, which shows the child that there is more to come.
        EXPECT_TRUE(std::ranges::any_of(
            Exchange::boy, [&](int picture) { return std::abs(shareInView(app, picture) - 0.5f) < 0.35f; }));
        // Five swipes are enough to reach the end on each of these screens; the last picture must
        // then be fully in view.
        for (int swipe = 0; swipe < 5; ++swipe) swipeLeft(app);
        EXPECT_EQ(shareInView(app, Exchange::boy.back()), 1);
        EXPECT_GT(app.object("marker").position.x, 2);
        // Opening a picture would have changed this name, so it also proves that no swipe was
        // taken for a tap.
        EXPECT_EQ(Exchange::CanvasName, "Canvas0") << "a swipe opened a picture";
    }
}

TEST(Gallery, OpensAPictureThroughTheLoadingPromptAndRemembersThePlace) {
    MenuApp app;
    app.open("homeGirl");
    swipeLeft(app);
    const float scroll = app.object("PanelHome/content").position.x;
    // Makes sure that the gallery really moved, or the later comparison of places would prove
    // nothing.
    ASSERT_LT(scroll, -5);

    app.tap("Canvas3");
    EXPECT_EQ(app.callsOf("Statistics"), (Calls{{"open_scene", "scene3"}}));
    // Neither the back key nor a rest reminder may get in while the picture is loading.
    app.back();
    app.remindToRest();
    EXPECT_FALSE(app.canTap("Canvas16") || app.canTap("buttonBack") || app.shown("PanelExit(Clone)"));
    EXPECT_EQ(app.scene(), "homeGirl");
    // remindToRest() already took 1.5 seconds, so the scene changes within about 3.1 seconds of
    // the tap.
    app.wait(1.6);
    EXPECT_EQ(app.scene(), "colorGame3");

    app.open("homeGirl");
    EXPECT_EQ(app.object("PanelHome/content").position.x, scroll);
    // On return, the picture opened last is the one that moves to catch the eye.
    EXPECT_TRUE(tween::isLive(app.object("Canvas3")));
    EXPECT_FALSE(tween::isLive(app.object("Canvas16")));

    swipeLeft(app);
    app.tap("buttonBack");
    EXPECT_EQ(app.scene(), "menu");
    // The gallery was swiped further before leaving, so the saved place must lie beyond the
    // earlier one.
    EXPECT_LT(app.settings().getFloat(keys::kGalleryScroll, 0), scroll);
}

TEST(Gallery, LeftWhilePulledPastTheEndItRemembersTheEnd) {
    MenuApp app;
    app.open("homeGirl");
    const Node& content = app.object("PanelHome/content");
    for (int swipe = 0; swipe < 5; ++swipe) swipeLeft(app);
    const float end = content.position.x;
    // Dragged directly instead of through swipeLeft(), whose wait would let the content spring
    // back before the button is tapped.
    app.drag({900, 300}, {200, 300}, 30);
    ASSERT_LT(content.position.x, end);

    app.tap("buttonBack");
    EXPECT_EQ(app.settings().getFloat(keys::kGalleryScroll, 0), end);
    app.open("homeGirl");
    EXPECT_EQ(app.object("PanelHome/content").position.x, end);
}

TEST(Gallery, ASavedScrollBeyondTheEndsStillShowsPictures) {
    TestApp app;
    // Infinity lies on the side before the first picture, so the gallery must fall back to its
    // beginning at 0.
    engine().settings.set(keys::kGalleryScroll, std::numeric_limits<float>::infinity());
    app.open("homeGirl");
    EXPECT_EQ(app.object("PanelHome").get<ScrollArea>().content->position.x, 0);
}

TEST(Gallery, AMissingSoundBankDoesNotLeaveTheScreenLocked) {
    MenuApp app({.platform = Platform::Desktop});
    app.open("homeBoy");
    // The new name makes the tap ask for a picture that has no sound bank.
    app.object("Canvas8").name = "Canvas0";
    app.tap("Canvas0");
    EXPECT_TRUE(LockScreen::getInstance().isLocking());
    // The lock has to hold until the failed loading is over, and be released shortly afterwards.
    finishTransfers();
    app.wait(0.2);
    EXPECT_FALSE(LockScreen::getInstance().isLocking());
}

TEST(Gallery, TheRestPromptAndAFailedVideoGiveTheScreenBack) {
    MenuApp app;
    app.open("homeBoy");
    app.remindToRest();
    EXPECT_FALSE(app.canTap("Canvas8"));
    app.back();
    EXPECT_TRUE(app.idle() && app.canTap("Canvas8"));

    // No answer to IsVideoReady is prepared, so the button asks the host once and no video
    // follows. The app must then be idle, and the back key must work again.
    ads().IsShowVideo = true;
    app.object("buttonMore").setActive(true);
    app.tap("buttonMore");
    EXPECT_EQ(app.callsOf("IsVideoReady").size(), 1u);
    EXPECT_TRUE(app.idle());
    app.back();
    EXPECT_EQ(app.scene(), "menu");
}

TEST(Gallery, APromoOpensWhenItsPictureArrivesAndNeverOverwritesTheAppsSettings) {
    LoopbackServer server;
    const std::string picture = server.serve("/promo.png", encodePng(Image({8, 8}, Pixel{255, 0, 0, 255})));
    MenuApp app({.platform = Platform::IPhone});
    app.settings().set(keys::kColouredWorks, "Canvas3");
    // Opens the gallery anew and gives it a fresh list entry, so isShow and isClick start out
    // unset. The tile belongs to the new scene and can be filled only after open(); the transfers
    // then bring its picture.
    const auto offer = [&](const std::string& id) {
        app.open("homeBoy");
        ads().wxList = {{1, {.id = id}}};
        app.object("panelWX").get<Tile>().set(id, picture, "page", 1);
        finishTransfers();
        app.wait(1);
    };

    offer("gh_kites");
    EXPECT_FALSE(app.shown("panelWX")) << "the host has not switched the list on";

    ads().IsShowWX = true;
    offer("gh_kites");
    app.tap("panelWX/buttonClose");
    // Closing the promo marks it as shown but not as clicked, and frees the screen.
    EXPECT_TRUE(app.idle() && ads().wxList[1].isShow && !ads().wxList[1].isClick);

    // The second id equals one of the app's own settings keys. A click is saved under the id, so
    // this entry would overwrite the list of coloured works if the app did not prevent it.
    for (const char* id : {"gh_kites", keys::kColouredWorks}) {
        offer(id);
        app.tap("panelWX/pic");
        EXPECT_EQ(app.callsOf("OpenWX").back(), (HostArguments{id, "page"}));
        EXPECT_TRUE(app.canTap("Canvas8") && !ads().IsShow && ads().wxList[1].isClick);
    }
    // An ordinary id is recorded as clicked, while the setting with the clashing name keeps its
    // old value.
    EXPECT_EQ(app.settings().getInt("gh_kites", 0), 1);
    EXPECT_EQ(app.settings().getString(keys::kColouredWorks, ""), "Canvas3");
}

}  // namespace
}  // namespace crayons
