/*
 * Drives the popups that wait for the host or the player: upload, video, promotion and games. Each
 * test opens one popup, plays the host's part with app.message and the player's with tap and back,
 * and then compares the recorded results with the calls that reached the host. Most use the
 * recorder, so the popup is still there when a late answer or a second press arrives.
 */
#include "engine/render/text.h"
#include "popups/popup_app.h"
#include "screens/popups/panel_upload.h"
#include "screens/popups/panel_video.h"
#include "screens/popups/panel_wx.h"
#include "screens/popups/panel_wx_games.h"

namespace crayons {
namespace {

using testing::IsEmpty;

TEST(UploadPopup, CanBeRetriedAfterAFailure) {
    PopupApp app;
    app.make<PanelUpload>("PanelUpload").initDelegate("work.jpg", "free", app.recorder());
    app.tap("buttonSure");
    app.message("onChangePC_UPLOAD", "0");
    EXPECT_FALSE(app.shown("loading"));
    app.tap("buttonSure");
    app.message("onChangePC_UPLOAD", "1");
    // A failure that comes after the success is ignored: the toasts stay at one failure and one
    // success, and the title keeps the success text.
    app.message("onChangePC_UPLOAD", "0");

    // The parentheses pick the constructor that repeats an element, so this expects the same
    // upload call twice, once for each tap on buttonSure.
    EXPECT_EQ(app.callsOf("UploadImg"), Calls(2, {"work.jpg", "free"}));
    EXPECT_EQ(app.callsOf("toast"), (Calls{{"上传失败，请稍后再试"}, {"上传成功"}}));
    EXPECT_EQ(app.object("up/title").get<Text>().text, "上传成功");
    app.back();
    app.tap("buttonConfirm");
    // The back key and buttonConfirm were both pressed after the success, and together they may
    // give just one result.
    EXPECT_EQ(app.results, Texts{"success"});
    EXPECT_TRUE(app.screenHasBackKey());
}

TEST(UploadPopup, OnlyCancelEndsAnUploadWithoutAnAnswer) {
    PopupApp app;
    app.make<PanelUpload>("PanelUpload").initDelegate("work.jpg", "color", app.recorder());
    app.tap("buttonSure");
    app.back();
    EXPECT_THAT(app.results, IsEmpty());
    EXPECT_TRUE(app.shown("loading"));
    EXPECT_FALSE(app.shown("buttonSure") || app.shown("buttonClose"));

    app.tap("buttonCancel");
    // An answer that arrives after the cancel must be dropped, with neither a toast nor a second
    // result.
    app.message("onChangePC_UPLOAD", "1");
    EXPECT_EQ(app.results, Texts{"quit"});
    EXPECT_THAT(app.callsOf("toast"), IsEmpty());
}

TEST(VideoPopup, TheFirstEndingDecidesAndTheSoundComesBack) {
    const struct {
        Texts hostStates;
        // The order of the host's states decides: a reward before the close gives "reward", while
        // the same two the other way round give "skip". An empty list stands for the player
        // pressing the back key instead.
        std::string result;
    } cases[]{{{"show", "reward", "close"}, "reward"},
              {{"show", "close", "reward"}, "skip"},
              {{"fail"}, "failed"},
              {{}, "quit"}};
    for (const auto& [hostStates, result] : cases) {
        SCOPED_TRACE(result);
        PopupApp app({.platform = Platform::IPhone});
        app.answers["IsVideoReady"] = true;
        ads().IsShowVideo = ads().IsCanShowFullVideo = true;
        auto& popup = app.make<PanelVideo>("PanelVideo");
        popup.initDelegate(app.recorder());
        // Opening the popup must not start the video, which waits for buttonPlay.
        EXPECT_THAT(app.callsOf("ShowV"), IsEmpty());
        app.tap("buttonPlay");
        EXPECT_EQ(engine().mixer.masterVolume, 0);
        EXPECT_FALSE(ads().IsCanShowFullVideo);

        for (const std::string& state : hostStates) app.message("onChangeVideoState", state);
        if (hostStates.empty()) app.back();
        EXPECT_EQ(app.results, Texts{result});
        EXPECT_EQ(engine().mixer.masterVolume, 1);
        EXPECT_TRUE(app.screenHasBackKey());
        // The recorder does not close the popup, so it is removed by hand before the check that
        // full-screen videos are allowed again.
        popup.node().destroyNow();
        EXPECT_TRUE(ads().IsCanShowFullVideo);
    }
}

TEST(VideoPopup, FailingBeforeItStartsLeavesTheBackKeyWithTheScreen) {
    PopupApp app;
    ads().IsShowHint = false;
    auto& popup = app.make<PanelVideo>("PanelVideo");
    // The result is expected with no tap or message after initDelegate, so this callback runs, and
    // closes the popup, before initDelegate has returned. Whatever initDelegate does afterwards
    // must not take the back key again; the frame below gives delayed steps the time to show.
    popup.initDelegate([&](const std::string& result) {
        app.results.push_back(result);
        closePopup(popup, Banner::StaysHidden);
    });
    EXPECT_EQ(app.results, Texts{"failed"});
    EXPECT_FALSE(app.canTap("buttonPlay"));
    app.frame();
    EXPECT_TRUE(app.screenHasBackKey());
    EXPECT_TRUE(ads().IsCanShowFullVideo);
}

TEST(PromoPopup, CountsThePictureAndAForcedCloseAsClicks) {
    const struct {
        std::string isForceOpen, press, result;
    } cases[]{{"0", "pic", "click"}, {"0", "buttonClose", "close"}, {"1", "buttonClose", "click"}};
    for (const auto& [isForceOpen, press, result] : cases) {
        SCOPED_TRACE(press + ", forced: " + isForceOpen);
        PopupApp app;
        app.make<PanelWX>("PanelWX").initDelegate(app.recorder(), "menu", isForceOpen);
        // The first two cases differ in the button alone and yet end differently, so the back key
        // cannot have decided the result.
        app.back();
        app.tap(press);
        EXPECT_EQ(app.results, Texts{result});
        Calls events{{"wxShow", "xcx_menu"}};
        if (result == "click") events.push_back({"wxClick", "xcx_menu"});
        EXPECT_EQ(app.callsOf("Statistics"), events);
        EXPECT_TRUE(app.screenHasBackKey());
    }
}

TEST(GamesPopup, FollowsTheHostsOrderWithoutGapsAndStaysUp) {
    PopupApp app;
    // Columns are 1.575 apart. button1 stands one column after button3, so the 9 takes no place.
    // button7 stands three columns after button3, so of the empty entry, the second 3 and the 8
    // just one takes a place. button5 then begins the second row.
    ads().xcx_seq = "3,9,1,,3,8,7,5";
    app.make<PanelWxGames>("PanelWxGames").initDelegate(app.recorder());
    app.frame();
    const std::map<std::string, Vec2> places{{"button3", {-2.41, 0.63}},
                                             {"button1", {-0.835, 0.63}},
                                             {"button7", {2.315, 0.63}},
                                             {"button5", {-2.41, -1.05}}};
    for (const auto& [name, place] : places)
        EXPECT_LT(glm::distance(Vec2(app.object(name).position), place), 0.001f) << name;
    EXPECT_FALSE(app.shown("button2"));

    app.tap("button3");
    EXPECT_EQ(app.callsOf("openWxGames"), (Calls{{"gh_crayons_racing", "pages/index?from=crayons"}}));
    // Opening a game is no result; the popup reports only when the back key is pressed.
    EXPECT_THAT(app.results, IsEmpty());
    app.back();
    EXPECT_EQ(app.results, Texts{"quit"});
}

}  // namespace
}  // namespace crayons
