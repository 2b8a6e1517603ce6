/*
 * Drives the real app with a DesktopHost behind it and checks what a child at a computer would
 * see. DesktopApp prepares the launch, lets the host take the app to its menu, and then passes
 * taps, keys and host requests on to it. The host answers requests on a later frame, so a request
 * is followed by a frame before its effect is read. The reminder tests move the app's own clock
 * with wait(), so their outcome depends on the exact sums of seconds.
 */
#include "host/desktop_host.h"

#include "bridge/ad_control.h"
#include "engine/input/box_collider.h"
#include "engine/render/text.h"
#include "engine/widgets/touch_button.h"
#include "foundation/saved_keys.h"
#include "support/test_app.h"

namespace crayons {
namespace {

using namespace testing;

/// The app at its menu, which the host has to reach by itself.
class DesktopApp : public TestApp {
public:
    // The splash is held, so only the host can lead the app on to the menu, and these 0.4 seconds
    // are its time to do so. They count towards the first rest interval too. Zero minutes, the
    // default, switches the reminder off.
    explicit DesktopApp(Launch setup = {}, double restMinutes = 0) : TestApp(withHost(std::move(setup), restMinutes)) {
        wait(0.4);
    }

    // A hidden plate reads as an empty string, so comparing with "" is the test for no toast.
    std::string toast() const { return shown("plate/label") ? object("plate/label").get<Text>().text : ""; }
    bool ticked(const std::string& card) const { return shown(card + "/tick"); }
    void openParentsCenter() {
        ads().ShowParentsCenter(true);
        frame();
    }
    /// Taps, and gives the host the frame that it takes to answer.
    void choose(const std::string& name) {
        tap(name);
        frame();
    }

private:
    // Static, because it runs before the TestApp base has been constructed.
    static Launch withHost(Launch setup, double restMinutes) {
        setup.platform = Platform::Desktop;
        setup.holdSplash = true;
        // The captures must be copies: the function is called after withHost has returned, when a
        // reference to restMinutes would dangle.
        setup.host = [=] { return std::make_unique<DesktopHost>(restMinutes); };
        return setup;
    }
};

std::string saved(const char* key) { return engine().settings.getString(key, ""); }

TEST(DesktopHost, TheMenuOffersOnlyControlsThatLeadSomewhere) {
    DesktopApp app;
    ASSERT_EQ(app.scene(), "menu");
    std::vector<std::string> controls;
    forEachNode(engine().world.root(), [&](const Node& node) {
        // tapPoint() gives nothing for a node that no touch can reach, so hidden or covered
        // buttons drop out of the list.
        if (const auto* button = node.tryGet<TouchButton>(); button && tapPoint(node))
            controls.push_back(button->handler());
    });
    EXPECT_THAT(controls, UnorderedElementsAre("onStart", "onFreeLine", "onRep", "onSound", "onButtonBg",
                                               "onButtonEffect", "showParentsCenter", "showPrivacy"));
}

TEST(DesktopHost, NeverClaimsWhatItDoesNotHave) {
    for (const VERSION variant : {VERSION::V550_ORIGIN, VERSION::V550_AD}) {
        DesktopApp app({.variant = variant});
        EXPECT_FALSE(ads().isIconADReady());

        std::vector<ADSTATE> answers;
        // Only the state matters here; the pack swallows whatever further arguments an answer
        // brings.
        const auto note = [&](ADSTATE state, const auto&...) { answers.push_back(state); };
        ads().UploadImg(app, note, true, "/work.png", "free");
        // Nothing may arrive inside the call itself. The answers come with the next frame, and the
        // list collects those to both requests in order.
        EXPECT_THAT(answers, IsEmpty());
        app.frame();
        ads().showNativeDelegate(app, note, false);
        app.frame();
        EXPECT_THAT(answers, ElementsAre(ADSTATE::FAILED, ADSTATE::LOADING, ADSTATE::FAILED));

        ads().ShowGameCenter();
        app.frame();
        EXPECT_EQ(app.toast(), "电脑版没有这个页面");
        AndroidControl::Share("/works/share.jpg", 1);
        app.frame();
        // Only the ending is compared, so the wording before the path may change freely.
        EXPECT_THAT(app.toast(), EndsWith("/works/share.jpg"));
    }
}

TEST(DesktopHost, AToastOutlivesItsSceneTakesNoTouchesAndStaysOutOfScreenshots) {
    DesktopApp app;
    AndroidControl::Toast("first");
    // The second toast takes the place of the first; after the change of scene its text is the one
    // still up.
    AndroidControl::Toast("已自动保存作品");
    app.wait(0.5);
    const Rect onMenu = *screenRect(app.object("plate"));
    app.openPicture(12);
    EXPECT_EQ(app.toast(), "已自动保存作品");
    const Rect onPicture = *screenRect(app.object("plate"));
    // The menu and the picture are different scenes, and the plate has to keep its size on screen
    // in both, to within one unit.
    EXPECT_NEAR(onPicture.size().x, onMenu.size().x, 1);
    EXPECT_TRUE((Rect{{0, 0}, k16By9}).contains(onPicture.min));

    // The parent is taken so that the check below covers the whole toast and not just its plate.
    Node& toast = *app.object("plate").parent();
    EXPECT_THAT(raycastAll(flipped(onPicture.center())),
                Each(Truly([&](const Node* hit) { return !hit->isWithin(toast); })));
    const auto pixelUnderIt = [&](Passes passes) {
        return engine().screenshot(passes).at(IVec2(flipped(onPicture.center())));
    };
    // The same pixel is read with and without the toast's pass. Once the toast has gone, the full
    // image must differ while the main pass stays the same, which shows that the difference came
    // from the toast and not from the picture beneath it.
    const Pixel seen = pixelUnderIt(Passes::All), kept = pixelUnderIt(Passes::Main);
    app.wait(2);
    EXPECT_EQ(app.toast(), "");
    EXPECT_NE(pixelUnderIt(Passes::All), seen);
    EXPECT_EQ(pixelUnderIt(Passes::Main), kept);
}

TEST(DesktopHost, TheParentsCentreShowsAndChangesTintAndChoice) {
    // Declared outside the block because it has to outlive both apps: the first writes its
    // settings here and is destroyed at the closing brace, before the second one reads them.
    const TempFolder data;
    {
        DesktopApp app({.data = data.path()});
        app.openParentsCenter();
        EXPECT_TRUE(app.ticked("tints/-1"));
        app.choose("tints/2");
        app.choose("sexes/0");
        EXPECT_TRUE(app.shown("locker/mask"));
        EXPECT_FALSE(app.ticked("tints/-1"));
        // The tint is saved as "2" and the choice as "girl", so the two strings joined give
        // "2girl".
        EXPECT_EQ(saved(keys::kEyeMode) + saved(keys::kSex), "2girl");
    }
    DesktopApp nextDay({.data = data.path()});
    nextDay.openParentsCenter();
    EXPECT_TRUE(nextDay.ticked("tints/2") && nextDay.ticked("sexes/0") && !nextDay.ticked("sexes/1"));
    nextDay.choose("tints/-1");
    nextDay.choose("sexes/1");
    EXPECT_FALSE(nextDay.shown("locker/mask"));
    EXPECT_EQ(saved(keys::kSex), "boy");
}

TEST(DesktopHost, ACloneForGirlsOffersNoBoy) {
    DesktopApp app({.clone = CLONE::G1});
    app.openParentsCenter();
    // Ticked without any tap, since this clone settles the choice by itself.
    EXPECT_TRUE(app.ticked("sexes/0"));
    EXPECT_FALSE(app.canTap("sexes/1"));
}

TEST(DesktopHost, APanelKeepsTouchesAndTheBackKeyFromTheApp) {
    DesktopApp app;
    // Found while the menu is uncovered; with a panel up, tapPoint() would have nothing to return.
    const Vec2 soundSwitch = *tapPoint(app.object("buttonSoundAll"));
    for (const bool byKey : {true, false}) {
        app.choose("buttonPrivacy");
        // Asks for the second panel while the first is open. The first must stay, and the request
        // must not be kept for later: after closing, neither "promise" nor "tints" is up.
        app.openParentsCenter();
        ASSERT_TRUE(app.shown("promise"));
        app.tapAt(soundSwitch);
        // The first round closes the panel by key, the second by its button. The key must stop at
        // the panel, or the exit prompt with buttonQuit would come up.
        byKey ? app.back() : app.tap("buttonDone");
        app.frame();
        EXPECT_FALSE(app.shown("promise") || app.shown("tints") || app.shown("buttonQuit"));
        // The tap on the covered switch must not have turned the music off. The default of -1
        // makes a missing value fail as well.
        EXPECT_EQ(engine().settings.getInt(keys::kMusic, -1), 1);
    }
    // With no panel left, the same key reaches the app and opens its exit prompt.
    app.back();
    EXPECT_TRUE(app.shown("buttonQuit"));
}

TEST(DesktopHost, TheRestReminderComesOnTimeOrAsSoonAsItCanBeShown) {
    DesktopApp app({}, 1);
    // Counts how often the app has asked the host whether a rest is due, which happens once for
    // each reminder that gets through.
    const auto reminders = [&] { return app.callsOf("isShowRelax").size(); };
    // With the 0.4 seconds from the constructor the clock stands at 59.4, just short of the
    // minute; one more second makes 60.4.
    app.wait(59);
    EXPECT_EQ(reminders(), 0);
    app.wait(1);
    EXPECT_EQ(reminders(), 1);
    app.tap("buttonQuit");

    app.choose("buttonPrivacy");
    // Seventy seconds pass the due time, but the panel holds the reminder back. It must come right
    // after the panel closes, not a further minute later.
    app.wait(70);
    EXPECT_EQ(reminders(), 1);
    app.back();
    app.wait(0.1);
    EXPECT_EQ(reminders(), 2);
    app.tap("buttonQuit");

    // The same delay again, this time behind the app's own exit prompt instead of a panel of the
    // host.
    app.back();
    app.wait(70);
    EXPECT_EQ(reminders(), 2);
    app.tap("buttonClose");
    app.wait(1.1);
    EXPECT_EQ(reminders(), 3);
    // The reminder was closed twice with buttonQuit, and neither tap may count as leaving the app.
    EXPECT_FALSE(engine().quitRequested());
}

TEST(DesktopHost, TheNextRestReminderIsDueAFullIntervalAfterTheChildClosedTheLast) {
    DesktopApp app({}, 1);
    const auto reminders = [&] { return app.callsOf("isShowRelax").size(); };
    app.wait(60);
    ASSERT_TRUE(app.canTap("buttonQuit"));
    // The reminder stays open for 90 seconds. If the interval ran on meanwhile, the next one would
    // be overdue at the moment of closing.
    app.wait(90);
    app.tap("buttonQuit");
    app.wait(59);
    EXPECT_FALSE(app.shown("buttonQuit"));
    EXPECT_EQ(reminders(), 1);
    // 59 and 1.1 seconds make 60.1 since the tap that closed the reminder, so the second one is
    // just due.
    app.wait(1.1);
    EXPECT_TRUE(app.canTap("buttonQuit"));
    EXPECT_EQ(reminders(), 2);

    // No screen of the works gallery shows one, so the app takes each at once.
    app.tap("buttonQuit");
    app.tap("buttonRep");
    // Ninety seconds hold one interval of 60 but not two, hence exactly one more reminder.
    app.wait(90);
    ASSERT_EQ(app.scene(), "store");
    EXPECT_EQ(reminders(), 3);
}

TEST(DesktopHost, TheRestReminderOpensOnAnUprightOrSquareDisplayToo) {
    for (const IVec2 size : {IVec2{720, 1280}, IVec2{800, 800}}) {
        DesktopApp app({.size = size}, 0.1);
        // 0.1 minutes are 6 seconds, so the reminder is due within this wait.
        app.wait(7);
        // The display may be taller than wide, as 720 by 1280 is, yet the screen the app lays
        // itself out on must not be.
        EXPECT_GE(engine().screen.aspect(), 1);
        EXPECT_TRUE(app.canTap("buttonQuit"));
    }
}

TEST(DesktopHost, ZeroMinutesMeansNoReminder) {
    DesktopApp app;
    // One second past the default interval, so a host that took zero to mean the default would be
    // caught here.
    app.wait(60 * DesktopHost::kDefaultRestMinutes + 1);
    EXPECT_THAT(app.callsOf("isShowRelax"), IsEmpty());
}

}  // namespace
}  // namespace crayons
