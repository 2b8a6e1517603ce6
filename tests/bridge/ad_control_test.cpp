/*
 * Plays the host's side of the bridge: sends it messages as text, and checks which handlers are
 * told and which calls go out to the host. Handlers note what they hear, and news() returns what
 * was noted since it was last asked, so each check covers the steps after the previous one. The
 * order of messages matters, because settings, handlers and totals persist within a test.
 */
#include "bridge/bridge_fixture.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"
#include "online/main_json.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Bridge, AsksForTheFilesFolderFirstAndThenStartsTheHost) {
    ASSERT_EQ(app.record.calls.size(), 2u);
    EXPECT_EQ(app.record.calls[0].method, "getFilesDir");
    EXPECT_EQ(MainJson::getInstance().FilesDir(), engine().dataFolder());
    EXPECT_THAT(app.callsOf("Init"),
                ElementsAre(ElementsAre(HostArgument("ADControl"), testing::_, HostArgument(true))));

    ads().setGameReady(app, noteState());
    engine().screen.orientation = Orientation::Landscape;
    // The state is read without regard to case. "portrait" turns the screen and tells the handler
    // nothing, so three messages bring two reports.
    for (const char* state : {"show", "SHOW", "portrait"}) send("onChangeSplashState", state);
    EXPECT_EQ(engine().screen.orientation, Orientation::Portrait);
    for (const char* state : {"close", "fail"}) send("onChangeSplashState", state);
    EXPECT_EQ(news(), (Texts{"SHOW", "SHOW", "CLOSE", "FAILED"}));
}

TEST(NoHost, TheSplashFailsAtOnceAndQueriesHaveFixedAnswers) {
    TestApp app({.platform = Platform::Desktop, .holdSplash = true});
    ADSTATE splash = ADSTATE::NONE;
    ads().setGameReady(app, [&](ADSTATE state) { splash = state; });
    // With no host to answer, the handler is called before setGameReady returns.
    EXPECT_EQ(splash, ADSTATE::FAILED);
    EXPECT_TRUE(ads().IsCanShowExit());
    EXPECT_EQ(AndroidControl::HomeButtonLeftState(0), "none");
    EXPECT_EQ(MainJson::getInstance().FilesDir(), engine().dataFolder());
}

TEST_F(Bridge, EachVariantUsesItsOwnKindOfAdvertising) {
    const std::map<VERSION, Texts> expected{
        {VERSION::V550_ORIGIN, {"IsShowWxGames"}},
        {VERSION::V550_AD, {"ShowInter", "InitIconAD", "IsIconADReady", "ShowIconADReport", "ClickIconAD"}},
        {VERSION::V560, {}}};
    for (const auto& [variant, methods] : expected) {
        Exchange::Version = variant;
        // Drops the calls made at start-up and by the variant before.
        app.record.calls.clear();
        ads().showInter();
        ads().initIconAD();
        EXPECT_FALSE(ads().isIconADReady());
        ads().showIconADReport();
        ads().clickIconAD();
        // The method names go into the list that news() reads, which also empties it for the next
        // variant.
        for (const HostCall& call : app.record.calls) heard.push_back(call.method);
        EXPECT_EQ(news(), methods);
    }
}

TEST_F(Bridge, TheBannerReportsChangesInWorldUnits) {
    engine().screen.orientation = Orientation::Landscape;
    std::vector<float> heights;
    const auto note = [&](ADSTATE state, float height) {
        heard.push_back(nameOf(state));
        heights.push_back(height);
    };
    ads().showBannerDelegate(ADALIGN::CUSTOM_TOP, 12, app, note, false);
    for (const char* height : {"90", "90", "tall", "-1", "0"}) send("onChangeBannerState", height);
    // The first CLOSE comes from registering, before a height has arrived. The repeated 90 is
    // silent, and "tall" and "-1" bring a single FAILED between them.
    EXPECT_EQ(news(), (Texts{"CLOSE", "SHOW", "FAILED", "CLOSE"}));
    // A height of 90 is reported as 0.9 units, and a failure as -1.
    EXPECT_THAT(heights, ElementsAre(0, testing::FloatNear(0.9f, 1e-4f), -1, 0));
    EXPECT_EQ(app.callsOf("ShowBD"), (Calls{{"CUSTOM_TOP", 12}}));
}

TEST_F(Bridge, RewardedVideosWaitForTheHostsSettings) {
    app.answers["IsVideoReady"] = true;
    // The first has five fields and the second a word where a number belongs. Neither counts as
    // settings, so the request below fails at once and the host isn't asked to prepare a video.
    for (const char* unusable : {"1|30|0|x|x", "1|often|0|x|x|x"}) send("onChangeVideo", unusable);
    ads().initVideo();
    ads().ShowVideo(app, noteState(), true);
    EXPECT_EQ(news(), Texts{"FAILED"});
    EXPECT_THAT(app.callsOf("InitVideo"), IsEmpty());

    // Splits into six fields of which the last three are empty, and that is enough.
    send("onChangeVideo", "1|30|0|||");
    EXPECT_EQ(ads().VideoPercent, 30);
    EXPECT_FALSE(ads().IsShowHint);
    ads().initVideo();
    ads().initVideo();
    // This request brings no handler, yet the states below are still heard through the one given
    // with the refused request.
    ads().ShowVideo(app, nullptr, false);
    EXPECT_EQ(app.callsOf("InitVideo").size(), 1u);
    EXPECT_EQ(app.callsOf("ShowV").size(), 1u);
    for (const char* state : {"show", "reward", "close", "fail"}) send("onChangeVideoState", state);
    EXPECT_EQ(news(), (Texts{"SHOW", "ABANDON", "FAILED"}));
}

TEST_F(Bridge, AFullScreenVideoPlaysWhenDueAllowedAndReady) {
    // Only the first is to take effect: the counts below show that an interval of 60 seconds
    // survives the other three.
    for (const char* text : {"1|60", "0|5", "1|soon", "1"}) send("onChangeFullVideo", text);
    Exchange::Version = VERSION::V550_AD;
    app.answers["IsFullVideoReady"] = ads().IsCanShowFullVideo = true;
    ads().startFullVideoAD();
    // A second start must not add a second timer, or two videos would play at the first due time.
    ads().startFullVideoAD();
    // Lets time pass and returns the total so far, not the number of new videos.
    const auto videosAfter = [&](double seconds) {
        app.wait(seconds);
        return app.callsOf("ShowFV").size();
    };
    EXPECT_EQ(videosAfter(59), 0u);
    EXPECT_EQ(videosAfter(2), 1u);

    ads().IsCanShowFullVideo = false;
    // A video falls due in these 100 seconds but isn't allowed, and in the next 10 it isn't ready.
    // It stays due.
    EXPECT_EQ(videosAfter(100), 1u);
    ads().IsCanShowFullVideo = true;
    app.answers["IsFullVideoReady"] = false;
    EXPECT_EQ(videosAfter(10), 1u);
    app.answers["IsFullVideoReady"] = true;
    // The overdue video plays soon after it becomes ready, without another full minute of waiting.
    // The interval then starts afresh, so 50 more seconds bring none.
    EXPECT_EQ(videosAfter(10), 2u);
    EXPECT_EQ(videosAfter(50), 2u);
}

TEST_F(Bridge, LikesAddUpWithinBounds) {
    ads().LikeNumCallBack.add(app, noteText());
    // Each step adds to the total left by the one before: 3 - 5 stops at 0, 99 + 1 is shown as
    // "99+" but saved as 100, and the last sum stops at the largest int instead of overflowing.
    // Text that is no number and a negative amount are not shown.
    const std::vector<std::tuple<std::string, Texts, int>> steps{
        {"3", {"3"}, 3},    {"many", {}, 3},     {"-5", {}, 0},
        {"99", {"99"}, 99}, {"1", {"99+"}, 100}, {"2147483647", {"99+"}, 2147483647}};
    for (const auto& [added, shown, saved] : steps) {
        send("onChangePC_MSG", added);
        EXPECT_EQ(news(), shown) << added;
        EXPECT_EQ(settings().getInt(keys::kLikes, -1), saved) << added;
    }
}

TEST_F(Bridge, TheCommunityPageAndUploadsAnswerTheirHandlers) {
    ads().ShowCommunity(true, app, noteText());
    // The second handler replaces the first, so the message below is heard once.
    ads().ShowCommunity(true, app, noteText());
    send("onChangePC_PlayGame", "free");
    ads().UploadImg(app, noteState(), true, "/work.png", "color");
    // "1" reports success as SHOW, and the other text counts as a failure.
    for (const char* outcome : {"1", "yes"}) send("onChangePC_UPLOAD", outcome);
    EXPECT_EQ(news(), (Texts{"free", "SHOW", "FAILED"}));
    EXPECT_EQ(app.callsOf("UploadImg"), (Calls{{"/work.png", "color"}}));
}

}  // namespace
}  // namespace crayons
