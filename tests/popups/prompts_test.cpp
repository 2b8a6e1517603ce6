/*
 * Covers the exit prompt, the rest reminder, the loading prompt and the popup that offers two
 * pictures. The first and third report through a recorder. The reminder is opened by the host's
 * onShowExit message and cleans up after itself, and the picture popup acts directly, by opening
 * the loading prompt and then a scene. The tests therefore look at results, at calls to the host
 * and at who holds the back key.
 */
#include "popups/popup_app.h"
#include "screens/popups/panel_exit.h"
#include "screens/popups/panel_loading.h"
#include "screens/popups/panel_menu_push.h"

namespace crayons {
namespace {

using testing::IsEmpty;

TEST(ExitPrompt, EachTypeLooksAndAnswersItsOwnWay) {
    const struct {
        std::string type, title, press, result;
        // The ShowN calls made by the press alone, as the record is cleared once the prompt is
        // open. Quitting from "tuichu" asks for no new ad; the other presses ask for one.
        std::size_t adRequests;
    } cases[]{
        {"tuichu", "确认退出", "back key", "close", 1},    {"tuichu", "确认退出", "buttonQuit", "quit", 0},
        {"fanhui", "确认返回", "buttonClose", "close", 1}, {"fanhui", "确认返回", "buttonQuit", "quit", 1},
        {"xiuxi", "休息一下吧", "back key", "quit", 1},
    };
    for (const auto& [type, title, press, result, adRequests] : cases) {
        SCOPED_TRACE(type + ", " + press);
        PopupApp app;
        app.make<PanelExit>("PanelExit").initDelegate(type, app.recorder());
        app.message("onChangeNativeState", "error");
        app.record = {};
        EXPECT_EQ(app.object("title").get<Text>().text, title);
        EXPECT_EQ(app.object("bg").get<Sprite>().frame.name, "exit_" + type);
        EXPECT_EQ(app.shown("buttonClose"), type != "xiuxi");
        // "xiuxi" has a single button, in the middle. The comparison works both ways, so in the
        // other types buttonQuit must stand off the middle.
        EXPECT_EQ(app.object("buttonQuit").position.x == 0, type == "xiuxi");

        press == "back key" ? app.back() : app.tap(press);
        EXPECT_TRUE(app.screenHasBackKey());
        EXPECT_EQ(app.callsOf("ShowN").size(), adRequests);
        // A second press after the answer must not add a result.
        app.tap("buttonQuit");
        EXPECT_EQ(app.results, Texts{result});
    }
}

TEST(RestReminder, OpensOnePromptAndLeavesTheScreenAsItWas) {
    for (const Banner banner : {Banner::StaysHidden, Banner::Returns}) {
        PopupApp app;
        app.answers["isShowRelax"] = true;
        ads().IsCanShowRest = true;
        answerRestReminder(*app.screen, engine().assets.objectTemplate("PanelExit"), banner);
        app.message("onShowExit");
        // A second message while the prompt is up must not open another: one tap below leaves no
        // buttonQuit to be found.
        app.message("onShowExit");
        EXPECT_TRUE(ads().IsShow);

        app.tap("buttonQuit");
        EXPECT_FALSE(app.find("buttonQuit"));
        EXPECT_TRUE(app.screenHasBackKey());
        EXPECT_FALSE(ads().IsShow);
        EXPECT_TRUE(ads().IsCanShowRest);
        EXPECT_EQ(app.callsOf("ShowB").size(), banner == Banner::Returns ? 1u : 0u);

        stopAnsweringRest(*app.screen);
        app.message("onShowExit");
        EXPECT_FALSE(app.find("buttonQuit"));
    }
}

TEST(LoadingPrompt, IgnoresTheBackKeyAndClosesAfterThreeSeconds) {
    PopupApp app;
    app.make<PanelLoading>("PanelLoading").initDelegate(app.recorder());
    app.back();
    app.wait(2.9);
    EXPECT_THAT(app.results, IsEmpty());
    // The two waits add up to 3.1 seconds, so the prompt closes between 2.9 and 3.1.
    app.wait(0.2);
    EXPECT_EQ(app.results, Texts{"close"});
    EXPECT_TRUE(app.screenHasBackKey());
    EXPECT_THAT(app.callsOf("showNative"), IsEmpty());
}

// Opens the popup by instantiate and init, with no recorder, so the tests see what it does from
// the scene, the calls and the popup itself.
PanelMenuPush& offerPictures() {
    auto& popup = instantiate(engine().assets.objectTemplate("PanelMenuPush")).get<PanelMenuPush>();
    popup.init({"Canvas22", "Canvas12", "Canvas3"});
    return popup;
}

TEST(TwoPicturePopup, OpensThePictureThatWasTappedThroughTheLoadingPrompt) {
    PopupApp app;
    offerPictures();
    EXPECT_EQ(app.object("12").get<Sprite>().frame.name, "gallery/12");
    app.tap("12");
    EXPECT_EQ(app.callsOf("Statistics"), (Calls{{"open_scene", "scene12"}}));
    // The loading prompt now lies on top and ignores the back key: picture 22 can still be seen
    // but no longer tapped.
    app.back();
    EXPECT_TRUE(app.shown("22"));
    EXPECT_FALSE(app.canTap("22"));
    app.wait(3.1);
    EXPECT_EQ(app.scene(), "colorGame12");
    EXPECT_EQ(Exchange::CanvasName, "Canvas12");
}

TEST(TwoPicturePopup, RemovesItselfOnTheBackKey) {
    PopupApp app;
    // The reference turns false once the popup is destroyed, which is how the removal is seen.
    const Ref<PanelMenuPush> popup = offerPictures();
    app.back();
    EXPECT_FALSE(popup);
    EXPECT_TRUE(app.screenHasBackKey());
}

}  // namespace
}  // namespace crayons
