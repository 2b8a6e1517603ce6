/*
 * Drives the menu scenes through a test app and checks what the player and the host would notice.
 * Each test builds a MenuApp, sends it taps, back presses, host messages or waits, and then reads
 * the scene, the sprites, the stored settings and the recorded host calls. Settings and host
 * answers outlast a scene, so several tests set a value and open "menu" again to see what a fresh
 * menu makes of it. Where a control lies behind the gate, passGate has to follow the tap that
 * raises it.
 */
#include "engine/render/text.h"
#include "foundation/exchange.h"
#include "foundation/lock_screen.h"
#include "menus/menu_fixture.h"
#include "support/gate.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads each switch from its sprite name, where the ending "_mute" means off. The order is fixed,
// so {true, true, false} means that only effectSound is muted.
std::vector<bool> switchesShownOn(const MenuApp& app) {
    std::vector<bool> on;
    for (const char* name : {"buttonSoundAll", "bgSound", "effectSound"})
        on.push_back(!app.spriteOf(name).ends_with("_mute"));
    return on;
}

TEST(Menu, EveryControlIsLargeWholeAndClearOfTheOthersOnEveryScreen) {
    for (const Launch& setup :
         {Launch{.size = k4By3}, Launch{.size = k16By9}, Launch{.size = k21By9, .cutout = {90, 90}}}) {
        MenuApp app(setup);
        const Rect safe = engine().screen.safeArea();
        std::vector<Rect> taken;
        for (const char* name : {"start", "buttonLine", "buttonRep", "buttonSoundAll", "bgSound", "effectSound",
                                 "buttonYib", "buttonPrivacy"}) {
            SCOPED_TRACE(std::to_string(setup.size.x) + " " + name);
            const Rect rect = screenRect(app.object(name)).value();
            EXPECT_TRUE(app.canTap(name));
            EXPECT_GE(rect.size().x, 72);
            // The intersection equals the control's own rectangle only if no part of it leaves the
            // safe area.
            EXPECT_EQ(rect.intersected(safe), rect);
            // Comparing with the controls already taken tests each pair once, 28 pairs for the
            // eight names.
            for (const Rect& other : taken) EXPECT_TRUE(rect.intersected(other).empty());
            taken.push_back(rect);
        }
        EXPECT_GE(screenRect(app.object("bg"))->size().x, static_cast<float>(setup.size.x) - 0.1f);
    }
}

TEST(Menu, EachCloneLeadsToItsGalleryAndBackToItsOwnMenu) {
    struct Case {
        CLONE clone;
        const char *menu, *choice, *gallery, *sky;
    };
    // A null choice marks a menu whose start leads straight to its one gallery, without the
    // question.
    for (const Case& c : {Case{CLONE::ORIGIN, "menu", "girl", "homeGirl", "sky_dawn"},
                          Case{CLONE::HP1, "menu2", "boy", "homeBoy", "ck_home"},
                          Case{CLONE::G1, "menu_g1", nullptr, "homeGirl", "ck_home"},
                          Case{CLONE::G2, "menu_g2", nullptr, "homeBoy", "ck_home"},
                          Case{CLONE::G3, "menu_g3", nullptr, "homeBoy", "ck_home"}}) {
        SCOPED_TRACE(c.menu);
        MenuApp app({.clone = c.clone});
        // The tween on buttonLine is expected just where no question is asked: not in "menu" and
        // "menu2", but in the three G menus.
        EXPECT_EQ(tween::isLive(app.object("buttonLine")), c.choice == nullptr);
        app.tapStart();
        if (c.choice) app.tap(c.choice);
        app.frame();
        EXPECT_EQ(app.scene(), c.gallery);
        EXPECT_EQ(app.spriteOf("bg"), c.sky);
        app.back();
        EXPECT_EQ(app.scene(), c.menu);
    }
}

TEST(Menu, AsksBoyOrGirlOnceAndTakesNothingElseMeanwhile) {
    MenuApp app;
    app.tap("buttonLine");
    // With the question open, neither the back press nor the rest reminder may put up a panel of
    // its own.
    app.back();
    app.remindToRest();
    EXPECT_FALSE(app.shown("PanelExit(Clone)"));
    EXPECT_FALSE(app.canTap("buttonYib"));

    app.tap("boy");
    EXPECT_EQ(app.scene(), "colorFree");
    EXPECT_THAT(app.callsOf("Statistics"), testing::Contains(HostArguments{"home_sex", "boy"}));
    // The stored answer is what lets the reopened menu go to "homeBoy" without asking again.
    EXPECT_EQ(app.settings().getString(keys::kSex, ""), "boy");

    app.open("menu");
    app.tapStart();
    EXPECT_EQ(app.scene(), "homeBoy");
}

TEST(Menu, NothingOpensDuringTheStartButtonsPulse) {
    MenuApp app;
    // Measured before the start is tapped, so that the same point can be pressed while the pulse
    // runs.
    const Vec2 parents = screenRect(app.object("buttonYib"))->center();
    app.tap("start");
    app.back();
    app.tapAt(parents);
    app.wait(0.3);
    app.tap("girl");
    EXPECT_EQ(app.scene(), "homeGirl");
    // ElementsAre allows exactly one call, so the two presses during the pulse must not have been
    // reported either.
    EXPECT_THAT(app.callsOf("Statistics"), ElementsAre(HostArguments{"home_sex", "girl"}));
    EXPECT_FALSE(LockScreen::getInstance().isLocking());
}

TEST(Menu, AMenuThatASceneLoadRemovesLeavesNothingBehind) {
    MenuApp app({.variant = VERSION::V560});
    // The answer and the setting come before open, because the menu that the constructor built
    // knows neither. With kSex stored, no question comes between the gate and the community.
    app.answers["IsSupportH5"] = true;
    app.settings().set(keys::kSex, "boy");
    app.open("menu");
    app.tap("buttonCommunity");
    passGate(app);
    app.back();
    // An assertion that stops the test: if nothing were showing here, the check after the scene
    // load would prove nothing.
    ASSERT_TRUE(ads().IsShow);

    app.open("homeGirl");
    EXPECT_FALSE(ads().IsShow);
    // These messages concern the menu that is gone. They must neither change the scene nor switch
    // the music off, so bgSound stays 1.
    app.message("onChangePC_MSG", "3");
    app.message("onChangePC_PlayGame", "free");
    app.message("setBG", "0");
    EXPECT_EQ(app.scene(), "homeGirl");
    EXPECT_EQ(Exchange::bgSound, 1);
}

TEST(Menu, EverySoundSwitchShowsItsState) {
    MenuApp app;
    EXPECT_EQ(app.heard("music"), 1);
    EXPECT_THAT(switchesShownOn(app), ElementsAre(true, true, true));
    app.tap("effectSound");
    EXPECT_THAT(switchesShownOn(app), ElementsAre(true, true, false));
    EXPECT_EQ(app.settings().getInt(keys::kEffects, -1), 0);
    // The switch for all sound turns each over on its own.
    app.tap("buttonSoundAll");
    // From music on and effects off, one tap gives music off and effects on, while the switch for
    // all goes off.
    EXPECT_THAT(switchesShownOn(app), ElementsAre(false, false, true));

    app.record = {};
    app.open("menu");
    // A fresh menu shows effectSound muted as well, although it read on just before the scene was
    // opened.
    EXPECT_THAT(switchesShownOn(app), ElementsAre(false, false, false));
    EXPECT_THAT(app.record.sounds, IsEmpty());
    app.tap("bgSound");
    // Turning the music on brings the switch for all back on, and leaves the effects muted.
    EXPECT_THAT(switchesShownOn(app), ElementsAre(true, true, false));
    EXPECT_THAT(app.record.sounds, ElementsAre("music"));
}

TEST(Menu, PromptsForRestAndBeforeQuitting) {
    MenuApp app;
    app.remindToRest();
    EXPECT_FALSE(app.canTap("start"));
    // Here buttonQuit only ends the rest prompt. In the exit prompt below, the same name quits the
    // app.
    app.tap("buttonQuit");
    EXPECT_TRUE(app.idle());

    app.back();
    app.frame();
    // The second back press closes the prompt that the first one opened, so nothing quits yet.
    app.back();
    EXPECT_TRUE(app.idle() && app.canTap("start"));
    EXPECT_FALSE(engine().quitRequested());

    app.back();
    app.tap("buttonQuit");
    EXPECT_EQ(app.callsOf("onDestroy").size(), 1u);
    EXPECT_TRUE(engine().quitRequested());
}

TEST(Menu, TheParentsCentreLiesBehindTheGateAndThePrivacyPageDoesNot) {
    MenuApp app;
    app.tap("buttonPrivacy");
    EXPECT_EQ(app.callsOf("showPrivacy"), (Calls{{true}}));
    EXPECT_TRUE(app.idle());

    app.tap("buttonYib");
    app.frame();
    // Going back from the gate cancels the request, and the host hears nothing of it.
    app.back();
    EXPECT_TRUE(app.idle());
    EXPECT_THAT(app.callsOf("showParentsCenter"), IsEmpty());

    app.tap("buttonYib");
    passGate(app);
    // No answer is stored yet, so the question follows the gate, and the host is called once it is
    // answered.
    app.tap("girl");
    EXPECT_EQ(app.callsOf("showParentsCenter"), (Calls{{false}}));
    EXPECT_TRUE(app.idle() && app.canTap("start"));
}

TEST(Menu, TheCommunityReplacesTheWorksGalleryWhereTheHostSupportsIt) {
    MenuApp app({.variant = VERSION::V560});
    EXPECT_FALSE(app.shown("buttonRep") || app.shown("buttonCommunity"));

    app.answers["IsSupportH5"] = true;
    // Any count that the badge cannot show in two digits is cut short: 120 becomes "99+". Visiting
    // the community sets the count back to 0.
    app.settings().set(keys::kLikes, 120);
    app.open("menu");
    EXPECT_TRUE(app.shown("num/num"));
    EXPECT_EQ(app.object("num/num").get<Text>().text, "99+");

    app.tap("buttonCommunity");
    passGate(app);
    app.tap("boy");
    EXPECT_EQ(app.callsOf("ShowCommunity"), (Calls{{true}}));
    EXPECT_FALSE(app.shown("num/num"));
    EXPECT_EQ(app.settings().getInt(keys::kLikes, -1), 0);

    app.message("onChangePC_PlayGame", "color");
    app.wait(0.3);
    // The gallery is the boy's because of the answer given on the way to the community.
    EXPECT_EQ(app.scene(), "homeBoy");
}

}  // namespace
}  // namespace crayons
