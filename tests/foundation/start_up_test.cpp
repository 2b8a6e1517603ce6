/*
 * Follows the app from its launch to the menu under different clones, splash messages and saved
 * settings, and checks the touch lock, the tint and the fitting to the screen. Many tests start a
 * TestApp, send it the messages of a host, let frames pass and ask which scene is open. Where two
 * apps share a data folder, the second shows what the first launch has left behind. The app is
 * reached through globals such as engine(), ads() and Exchange, so these reads concern the app
 * that is running at the time.
 */
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "app/android_app_interaction.h"
#include "bridge/ad_control.h"
#include "engine/scene/fields.h"
#include "foundation/build_settings.h"
#include "foundation/lock_screen.h"
#include "foundation/safe_area.h"
#include "foundation/saved_keys.h"
#include "foundation/ui_adaptation.h"
#include "support/test_app.h"

namespace crayons {
namespace {

using testing::ElementsAre;

TEST(StartUp, WithoutAHostEachCloneReachesItsMenuAfterThreeTenthsOfASecond) {
    const std::vector<std::tuple<CLONE, std::string, std::string>> cases{{CLONE::ORIGIN, "menu", "none"},
                                                                         {CLONE::HP1, "menu2", "none"},
                                                                         {CLONE::G1, "menu_g1", "girl"},
                                                                         {CLONE::G2, "menu_g2", "boy"},
                                                                         {CLONE::G3, "menu_g3", "boy"}};
    for (const auto& [clone, menu, sex] : cases) {
        TestApp app({.platform = Platform::Desktop, .clone = clone, .holdSplash = true});
        // 0.3 seconds are 18 frames. After 17 the start scene must still be open, and the single
        // frame below brings the menu.
        app.wait(17.0 / 60);
        EXPECT_EQ(app.scene(), "start");
        app.frame();
        EXPECT_EQ(app.scene(), menu);
        // The fallback "none" stands for a clone that has stored nothing.
        EXPECT_EQ(engine().settings.getString("new_sex", "none"), sex);
    }
}

TEST(StartUp, WithAHostTheMenuWaitsForTheSplashAndIsLoadedOnlyOnce) {
    TestApp app({.holdSplash = true});
    app.message("onChangeSplashState", "show");
    // Far longer than the 0.3 seconds of a start without a host, so it is the splash that holds
    // the menu back.
    app.wait(5);
    EXPECT_THAT(app.record.calls,
                ElementsAre(HostCall{"getFilesDir", {}}, HostCall{"Init", {"ADControl", build::kInitToken, true}}));
    EXPECT_EQ(app.scene(), "start");
    EXPECT_EQ(engine().screen.size(), IVec2(720, 1280));

    app.message("onChangeSplashState", "fail");
    app.wait(0.4);
    EXPECT_EQ(app.scene(), "menu");
    // The screen was upright during the splash and turns once the splash is over, even when it
    // ended in a failure.
    EXPECT_EQ(engine().screen.size(), IVec2(1280, 720));

    app.openPicture(12);
    // A late message about a splash that is already over. Loading the menu again would throw the
    // player out of the open picture.
    app.message("onChangeSplashState", "close");
    app.wait(1);
    EXPECT_EQ(app.scene(), "colorGame12");
}

TEST(StartUp, TheFallbackShowsTheMenuByTheTwentyFourthFrameAndTheSplashDoesNotShowItAgain) {
    TestApp app({.holdSplash = true});
    auto& startUp = app.object("AndroidAppInteraction").get<AndroidAppInteraction>();
    const auto fields = nlohmann::ordered_json::parse(R"({"go": "soundKey", "isReady": true})");
    // Sets the fields of the component in the running start scene; the frames are counted from
    // here.
    startUp.load(Fields(fields, engine().assets, &startUp.node()));
    // Runs frames 1 to 23, so the single frame after the check is the twenty-fourth.
    for (int frame = 1; frame < 24; ++frame) app.frame();
    EXPECT_EQ(app.scene(), "start");
    app.frame();
    EXPECT_EQ(app.scene(), "menu");

    app.openPicture(12);
    // The splash closes only after the fallback has opened the menu and a picture has been chosen,
    // and must not lead back to the menu.
    app.message("onChangeSplashState", "close");
    app.wait(1);
    EXPECT_EQ(app.scene(), "colorGame12");
}

TEST(StartUp, TheHostsSoundSwitchesStartOnAndCountOnlyUntilTheMenuOpens) {
    const TempFolder data;
    const auto switches = [] { return std::pair(Exchange::bgSound, Exchange::effectSound); };
    {
        const TestApp app({.data = data.path(), .holdSplash = true});
        // The fallback of -1 tells a stored 1 from an entry that was never written.
        EXPECT_EQ(engine().settings.getInt("yibEffect", -1), 1);
        EXPECT_EQ(engine().settings.getInt("yibBG", -1), 1);
        EXPECT_EQ(switches(), std::pair(1, 1));
        // Stays in the data folder for the second launch, which has to start with effects off.
        engine().settings.set("yibEffect", 0);
    }
    TestApp app({.data = data.path(), .holdSplash = true});
    EXPECT_EQ(switches(), std::pair(1, 0));
    app.message("onChangeSplashState", "close");
    app.wait(0.4);
    EXPECT_EQ(app.scene(), "menu");
    // The 0 read at launch no longer counts: with the menu open, both switches are on.
    EXPECT_EQ(switches(), std::pair(1, 1));
}

/// Holds a write lock on a settings file, as another program might, so that no write reaches it meanwhile.
class SettingsLock {
public:
    explicit SettingsLock(const Path& file) {
        sqlite3_open(file.c_str(), &database_);
        // BEGIN IMMEDIATE takes the write lock at once and not only at the first write. Closing
        // the connection ends the transaction and frees the lock.
        sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    // A copy would close the same connection a second time.
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    ~SettingsLock() { sqlite3_close(database_); }

private:
    sqlite3* database_ = nullptr;
};

TEST(StartUp, GoesOnToTheMenuWhenTheSettingsCannotBeDeleted) {
    const TempFolder data;
    TestApp app({.platform = Platform::Desktop, .data = data.path()});
    engine().settings.set(keys::kColouredWorks, "3");
    app.open("store");
    {
        // Held while the component loads and runs its first frame, and freed at the end of the
        // block before the wait for the menu. The start must get past the blocked file, and the
        // old value must still be gone in the end.
        const SettingsLock lock(data.path() / "settings.db");
        Node& object = engine().world.root().addChild("AndroidAppInteraction");
        object.tag = Exchange::all2ToB;
        auto& startUp = object.add<AndroidAppInteraction>();
        const auto fields = nlohmann::ordered_json::parse(R"({"go": ".", "isDeleteData": true})");
        startUp.load(Fields(fields, engine().assets, &object));
        app.frame();
    }
    app.wait(0.4);
    EXPECT_EQ(app.scene(), "menu");
    EXPECT_EQ(engine().settings.getString(keys::kColouredWorks, "none"), "none");
}

TEST(Exchange, RandomTextsDrawFromEveryCharacterOfTheirPool) {
    EXPECT_EQ(Exchange::GetRandomString(0, true, true, true, false, ""), "");
    std::set<char> seen;
    // 2000 texts of 5 characters are 10000 draws, about 161 for each of the 62 characters, so it
    // is practically impossible that one is missing by chance.
    for (int i = 0; i < 2000; ++i) {
        const std::string text = Exchange::GetRandomString(5, true, true, true, false, "");
        ASSERT_EQ(text.size(), 5);
        seen.insert(text.begin(), text.end());
    }
    // 26 small letters, 26 capitals and 10 digits.
    EXPECT_EQ(seen.size(), 62);
    EXPECT_TRUE(std::ranges::all_of(seen, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    EXPECT_EQ(Exchange::GetRandomString(3, false, false, false, true, "").find_first_of("0aA "), std::string::npos);
}

TEST(StartUp, AScreenThatOpensDuringALatePortraitSplashStillHasItsControlsInReach) {
    TestApp app;
    app.message("onChangeSplashState", "portrait");
    // The picture opens between the two messages, so it is laid out during the portrait splash and
    // must still fit after the splash has closed.
    app.openPicture(12);
    app.message("onChangeSplashState", "close");
    EXPECT_TRUE(app.canTap("buttonBack"));
}

TEST(TouchLock, SwallowsTapsAndTheBackKeyUntilASceneLoadClearsItAlongWithThePopupFlag) {
    TestApp app;
    LockScreen::getInstance().lockAll();
    EXPECT_FALSE(app.canTap("start"));
    app.back();
    // The back key raises this flag in the menu, as the end of the test shows. Under the lock it
    // must stay down.
    EXPECT_FALSE(ads().IsShow);

    ads().IsShow = true;
    // Loading the scene has to clear the lock and the flag that was just set by hand. The same tap
    // and the same key then work again.
    app.open("menu");
    EXPECT_FALSE(ads().IsShow);
    EXPECT_TRUE(app.canTap("start"));
    app.back();
    EXPECT_TRUE(ads().IsShow);
}

TEST(Tint, TheSavedModeCoversTheScreenAtTheNextLaunch) {
    const TempFolder data;
    // Stores the mode only after the app has launched, so the argument shows in the next call and
    // not in this one.
    const auto launchedPixel = [&](const char* nextMode) {
        const TestApp app({.data = data.path(), .holdSplash = true});
        engine().settings.set("eye_mode", nextMode);
        return engine().screenshot(Passes::All).at({0, 0});
    };
    const Pixel plain = launchedPixel("2");
    // This launch runs with the "2" stored by the call before: a cover of 14 percent with a green
    // of 0.376, about 96 of 255, over 86 percent of the plain green.
    EXPECT_NEAR(launchedPixel("5").g, plain.g * 0.86 + 0.376 * 255 * 0.14, 2);
    // Runs with the stored "5", which leaves the picture uncovered. The "-1" is stored too, but no
    // launch follows that would read it.
    EXPECT_EQ(launchedPixel("-1"), plain);
}

TEST(ScreenFitting, FactorsAtCommonScreensInEitherOrientation) {
    struct Case {
        Vec2 screen, xy;
        float only2, only3;
    };
    // The numbers follow from the longer side divided by the shorter, so orientation does not
    // matter. For 2340 by 1080 that is 2.1667: 1.5 / 2.1667 = 0.6923 for y, 2.1667 / (16 / 9) =
    // 1.2188 for only2 and 2.1667 / 1.6 = 1.3542 for only3. For 1024 by 768 only3 stays at 0.9375,
    // the value for a ratio of 1.5, though its own ratio is smaller.
    for (const Case& c :
         {Case{{1024, 768}, {0.8889, 1}, 0.75, 0.9375}, Case{{1152, 768}, {1, 1}, 0.8438, 0.9375},
          Case{{1080, 1920}, {1, 0.8438}, 1, 1.1111}, Case{{2340, 1080}, {1, 0.6923}, 1.2188, 1.3542}}) {
        const ScreenFit fit(c.screen);
        EXPECT_NEAR(glm::distance(fit.getXY(), c.xy), 0, 1e-4);
        EXPECT_NEAR(fit.getOnly2(), c.only2, 1e-4);
        EXPECT_NEAR(fit.getOnly3(), c.only3, 1e-4);
    }
}

TEST(ScreenFitting, ACutOutMovesOnlyTheCornerAnchorsOnItsSide) {
    const TestApp app({.size = {2340, 1080}, .cutout = {80, 40}});
    EXPECT_TRUE(SA::IsSafeArea());
    // Measures a new anchor at each call, so no earlier shift is counted in.
    const auto shiftOf = [](Anchor corner) {
        auto& anchor = engine().world.root().addChild("button").add<CameraAnchor>();
        anchor.anchor = corner;
        SetSafeArea(anchor);
        return anchor.offset.x;
    };
    // Anchors in a left corner move right and those in a right corner move left, here by 43 and 21
    // for cut-outs of 80 and 40 pixels. An anchor at middle height stays.
    EXPECT_EQ(shiftOf(Anchor::UpperLeft), 43);
    EXPECT_EQ(shiftOf(Anchor::LowerRight), -21);
    EXPECT_EQ(shiftOf(Anchor::MiddleLeft), 0);
    engine().camera.settings.native = {1152, 768};
    // The shift is not in screen pixels but depends on the native size of the camera: the same 80
    // pixels now give 32.
    EXPECT_EQ(shiftOf(Anchor::UpperLeft), 32);
}

}  // namespace
}  // namespace crayons
