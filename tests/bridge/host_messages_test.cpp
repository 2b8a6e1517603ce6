/*
 * Sends plain host messages and checks what the app saves, announces or shows in answer. Results
 * are read from three places: the news in `heard`, the saved settings and the shared switches in
 * Exchange. Texts without a meaning are mixed in to show that the last good value stands. The last
 * test sends a list of odd texts to many messages and asks only that nothing throws and that the
 * scene stays the same.
 */
#include "bridge/bridge_fixture.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"

namespace crayons {
namespace {

using namespace std::string_literals;

class RestReminder : public Bridge {
protected:
    // Sets both the host's canned answer and the facade's own flag, since the reminder needs the
    // two to be true.
    RestReminder() { app.answers["isShowRelax"] = ads().IsCanShowRest = true; }

    void turnToLandscape() {
        engine().screen.orientation = Orientation::Landscape;
        app.frame();
    }
};

// A refusal leaves IsShow false. After consent, two requests before the turn stay silent, and the
// turn brings one "xiuxi", not two, with IsCanShowRest used up.
TEST_F(RestReminder, NeedsTheHostsConsentWaitsForLandscapeAndComesOnce) {
    ads().PanelRestShowCallBack.add(app, [&](const std::string& type, const std::string&) { heard.push_back(type); });
    app.answers["isShowRelax"] = false;
    send("onShowExit");
    EXPECT_FALSE(ads().IsShow);

    app.answers["isShowRelax"] = true;
    send("onShowExit");
    send("onShowExit");
    EXPECT_EQ(news(), Texts{});
    turnToLandscape();
    EXPECT_EQ(news(), Texts{"xiuxi"});
    EXPECT_TRUE(ads().IsShow);
    EXPECT_FALSE(ads().IsCanShowRest);
}

TEST_F(RestReminder, ThatNoScreenHearsPutsBothFlagsBack) {
    turnToLandscape();
    // No listener is registered here, so IsShow must return to what it was before the message:
    // false in the first pass, true in the second.
    for (const bool popupIsUp : {false, true}) {
        ads().IsShow = popupIsUp;
        send("onShowExit");
        EXPECT_EQ(ads().IsShow, popupIsUp);
        EXPECT_TRUE(ads().IsCanShowRest);
    }
}

TEST_F(Bridge, TheHostsSoundSwitchesAreSavedAndAnnounced) {
    ads().HomeButtonCallBack.add(app, noteHomeButton());
    news();
    send("setEffect", "0");
    // This text is neither announced nor saved: one "effect" is heard for two messages, and the
    // setting stays 0.
    send("setEffect", "off");
    send("setBG", "1");
    EXPECT_EQ(news(), (Texts{"effect", "bg on"}));
    EXPECT_EQ(settings().getInt(keys::kHostEffects, -1), 0);
    EXPECT_EQ(settings().getInt(keys::kHostMusic, -1), 1);
}

TEST_F(Bridge, TheEndOfAVideoRestoresOnlyWhatItsStartMuted) {
    ads().HomeButtonCallBack.add(app, noteHomeButton());
    news();
    const auto switches = [] { return std::pair(Exchange::bgSound, Exchange::effectSound); };
    send("setVideoMute", "0");
    EXPECT_EQ(switches(), std::pair(1, 1));
    EXPECT_EQ(news(), Texts{});

    // Effects are already off when the video starts, so the remembered pair is (1, 0). At the end
    // it overwrites the music switch that was changed in between.
    Exchange::effectSound = 0;
    send("setVideoMute", "1");
    Exchange::bgSound = 0;
    send("setVideoMute", "0");
    EXPECT_EQ(switches(), std::pair(1, 0));
    EXPECT_EQ(news(), (Texts{"bg", "effect", "bg on", "effect"}));

    // The first end has used up the remembered pair; restoring it again would turn the effects
    // back to 0 here.
    Exchange::effectSound = 1;
    send("setVideoMute", "0");
    EXPECT_EQ(switches(), std::pair(1, 1));
}

TEST_F(Bridge, TheEyeCareTintIsShownAndSaved) {
    send("onChangePC_EYE", "2");
    send("onChangePC_EYE", "green");
    EXPECT_TRUE(app.shown("locker/mask"));
    EXPECT_EQ(settings().getString(keys::kEyeMode, ""), "2");
    send("onChangePC_EYE", "-1");
    EXPECT_FALSE(app.shown("locker/mask"));
}

TEST_F(Bridge, ACloneForGirlsOrBoysOverridesTheParentsChoice) {
    // The expected values alternate, so a message that left the key as it was would fail its row.
    // Under ORIGIN the text "1" gives boy, under G1 the same text gives girl.
    const std::vector<std::tuple<CLONE, std::string, std::string>> cases{{CLONE::ORIGIN, "1", "boy"},
                                                                         {CLONE::HP1, "boy", "girl"},
                                                                         {CLONE::G2, "0", "boy"},
                                                                         {CLONE::G1, "1", "girl"},
                                                                         {CLONE::G3, "0", "boy"}};
    for (const auto& [clone, text, saved] : cases) {
        Exchange::clone = clone;
        send("onChangePC_SEX", text);
        EXPECT_EQ(settings().getString(keys::kSex, ""), saved);
    }
}

TEST_F(Bridge, NoTextInAnyMessageRaisesAnError) {
    const Texts messages{"onChangeSplashState",
                         "onChangeBannerState",
                         "onChangeNativeState",
                         "onChangeVideo",
                         "onChangeVideoState",
                         "onChangeFullVideo",
                         "onChangeFullVideoState",
                         "onShowExit",
                         "onChangeIdleTime",
                         "onClickBanner",
                         "onCloseBanner",
                         "onChangeHomeButton",
                         "onChangeHomeIcon",
                         "onChangeWX",
                         "onChangeWX_ID",
                         "onChangeWX_PATH",
                         "startMiniGame",
                         "setEffect",
                         "setBG",
                         "setVideoMute",
                         "onChangePC_EYE",
                         "onChangePC_SEX",
                         "onChangePC_UPLOAD",
                         "onChangePC_MSG",
                         "onChangePC_PlayGame",
                         "onChangePC_UID"};
    // Deep enough to exhaust the stack of a parser, or of a destructor, that calls itself once per
    // level.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The two long numbers are the lowest 32-bit integer and one past the highest, and 1e999 is
    // beyond a double. The s suffix keeps the zero bytes, at the first of which a plain C string
    // would end.
    const Texts texts{"",
                      "|",
                      "||||||",
                      "1|",
                      "1|/",
                      "|buildin",
                      "/dev/zero|x",
                      "-2147483648",
                      "2147483648",
                      "1|99999999999|1|||",
                      "\xff\xfe\0|\0"s,
                      "null",
                      "[]",
                      "\"exit\"",
                      "{\"exit\":",
                      "{\"exit\":[1,null,[]]}",
                      "{\"exit\":[{\"imageUrl\":\"\"}]}",
                      "{\"lefttop1\":{},\"lefttops\":[],\"xcxs_seq\":1e999}",
                      "{\"lefttop1Sprite\":\"\\u0000\"}",
                      deep,
                      "{\"lefttop1\":" + deep + ",\"exit\":" + deep + "}",
                      std::string(100'000, 'x') + "|buildin"};
    ads().HomeButtonCallBack.add(app, noteHomeButton());
    for (const std::string& message : messages) {
        for (const std::string& text : texts)
            ASSERT_NO_THROW(send(message, text)) << message << ' ' << text.substr(0, 40);
    }
    EXPECT_EQ(app.scene(), "start");
}

}  // namespace
}  // namespace crayons
