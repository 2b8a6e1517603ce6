/*
 * Tests what the host can put on the main menu: buttons at the left top, mini programs, a promo
 * tile, a mini game and a mute. The tests speak for the host by raising its callbacks or sending
 * its messages, and then check the layout, the calls that go back to the host, and whether the
 * menu is idle again. Lists sent by message are laid out when the menu scene opens, so those tests
 * open it again.
 */
#include "engine/render/text.h"
#include "engine/widgets/camera_anchor.h"
#include "foundation/exchange.h"
#include "menus/menu_fixture.h"
#include "screens/menu/panel_menu.h"
#include "support/loopback_server.h"

namespace crayons {
namespace {

// Each test gets its own app, on a screen with a cutout at one side.
class MenuHostButtons : public testing::Test {
protected:
    static void sendIcon(const std::string& button) {
        // The icon is twice as wide as high and has a pivot away from its middle, yet the button
        // must show it 90 by 90.
        SpriteFrame icon = SpriteFrame::of(Image({180, 90}, Pixel{255, 0, 0, 255}));
        icon.pivot = {0.5f, 1};
        ads().HomeButtonCallBack.raise(button, {.icon = icon});
    }
    Vec2 offsetOf(const std::string& button) const { return app.object(button).get<CameraAnchor>().offset; }

    MenuApp app{{.cutout = {40, 0}}};
};

TEST_F(MenuHostButtons, LeftTopButtonsCloseUpAsIconsComeAndGo) {
    sendIcon("lefttop2");
    sendIcon("lefttop4");
    // Rows are 135 apart, at -45, -180 and -315. With only 2 and 4 present, button 4 takes the
    // second row; when button 1 arrives it moves down to the third.
    EXPECT_EQ(offsetOf("buttonLeft4"), Vec2(125, -180));
    sendIcon("lefttop1");
    EXPECT_EQ(offsetOf("buttonLeft1"), Vec2(125, -45));
    EXPECT_EQ(offsetOf("buttonLeft4"), Vec2(125, -315));
    const Rect icon = screenRect(app.object("buttonLeft1/sprite")).value();
    EXPECT_NEAR(glm::distance(icon.size(), Vec2(90)), 0, 0.1);

    // A frame without an icon takes the button away.
    ads().HomeButtonCallBack.raise("lefttop1", {});
    EXPECT_FALSE(app.shown("buttonLeft1"));
    // The tap goes to the place of the removed button, where the next one has closed up, so the
    // panel must carry that one's title.
    app.tapAt(icon.center());
    EXPECT_EQ(app.object("panelButtonLeft/title").get<Text>().text, "微信小游戏");
}

TEST_F(MenuHostButtons, ALeftTopButtonAsksFirstUnlessTheHostTakesADownloadOver) {
    sendIcon("lefttop1");
    sendIcon("lefttop3");
    // With "ready", button 3 goes straight to the host while button 1 still opens the question
    // first.
    app.answers["HomeButtonLeftState"] = std::string("ready");
    app.tap("buttonLeft1");
    EXPECT_FALSE(app.idle() || app.canTap("start"));
    app.back();
    EXPECT_TRUE(app.idle() && app.canTap("start"));

    app.tap("buttonLeft3");
    app.tap("buttonLeft1");
    app.tap("panelButtonLeft/1");
    // Now button 3 asks as well, and closing the question sends nothing: the calls remain 3 and
    // then 1.
    app.answers["HomeButtonLeftState"] = std::string("none");
    app.tap("buttonLeft3");
    app.tap("panelButtonLeft/buttonClose");
    EXPECT_EQ(app.callsOf("ShowHomeButtonLeft"), (Calls{{3}, {1}}));
    EXPECT_EQ(app.callsOf("Statistics").back(), (HostArguments{"home_button", "app_zy"}));
    EXPECT_TRUE(app.idle());
}

TEST_F(MenuHostButtons, MiniProgramsFillTwoColumnsInTheHostsOrder) {
    // The 9 and the empty entry are skipped, which leaves 3, 1, 2, 4, 5, 8. Five fit in a column,
    // 120 apart from -90 to -570, so 8 opens the second column at x = 240.
    app.message("onChangeHomeButton", R"({"lefttops": "1", "xcxs_seq": "3,9,1,,2,4,5,8"})");
    app.open("menu");
    EXPECT_EQ(offsetOf("xcx3"), Vec2(120, -90));
    EXPECT_EQ(offsetOf("xcx1"), Vec2(120, -210));
    EXPECT_EQ(offsetOf("xcx5"), Vec2(120, -570));
    EXPECT_EQ(offsetOf("xcx8"), Vec2(240, -90));
    EXPECT_FALSE(app.shown("xcx6"));

    app.tap("xcx3");
    app.tap("xcx8");
    const Calls opened = app.callsOf("openWxGames");
    ASSERT_EQ(opened.size(), 2u);
    // Each button must open a program of its own.
    EXPECT_NE(opened[0], opened[1]);
}

TEST(MenuStage, CharactersLeaveOnlyWhereTheHostsButtonsWouldCoverThem) {
    for (const IVec2 size : {k4By3, k16By9, k21By9}) {
        SCOPED_TRACE(size.x);
        MenuApp app({.size = size});
        EXPECT_TRUE(app.shown("bunny"));
        app.message("onChangeHomeButton", R"({"lefttops": "1"})");
        app.open("menu");
        // Only the widest of the three screens has room for the bunny beside the host's buttons;
        // the lion stays on all of them.
        EXPECT_EQ(app.shown("bunny"), size == k21By9);
        EXPECT_TRUE(app.shown("lion"));
    }
}

TEST_F(MenuHostButtons, TheHostSilencesTheMenuWithoutChangingWhatTheChildChose) {
    app.message("setVideoMute", "1");
    // Both sounds are off for now, but the saved choice below is still 1, so the host's mute is
    // not mistaken for the child's.
    EXPECT_EQ(Exchange::bgSound + Exchange::effectSound, 0);
    EXPECT_EQ(app.settings().getInt(keys::kMusic, -1), 1);
    app.message("setVideoMute", "0");
    // The music starts a second time once the mute is lifted.
    EXPECT_EQ(app.heard("music"), 2);
}

TEST_F(MenuHostButtons, OnlyAMiniGameThatHasLoadedTakesTheBackKeyAway) {
    ads().MiniGameCallBack.raise("failed");
    // After a failure the menu must still have a receiver for the back key.
    EXPECT_TRUE(keyMonitor::getInstance().CurrentReceiver);
    ads().MiniGameCallBack.raise("success");
    app.back();
    app.remindToRest();
    // While the game runs, neither the back key nor a rest reminder may open the prompt.
    EXPECT_FALSE(app.shown("PanelExit(Clone)"));
}

TEST_F(MenuHostButtons, ThePromoTileOpensOnlyAnEntryOfTheListAndNeverOverwritesTheAppsSettings) {
    app.settings().set(keys::kColouredWorks, "Canvas3");
    app.object("buttonWX").setActive(true);
    // The list is still empty, so there is no entry to open and nothing may go to the host.
    app.tap("buttonWX");
    EXPECT_THAT(app.callsOf("OpenWX"), testing::IsEmpty());

    LoopbackServer server;
    for (const char* id : {"gh_kites", keys::kColouredWorks}) {
        ads().wxList = {{1, {.id = id, .pic1 = server.url("/icon.png"), .path = "page"}}};
        // Tells the menu that the list has arrived, upon which the tile takes up the new entry.
        app.object("PanelMenu").get<PanelMenu>().onJsonCallBack(MainJson::State::SUCCESS);
        app.tap("buttonWX");
        EXPECT_TRUE(ads().wxList[1].isClick);
        EXPECT_EQ(app.callsOf("OpenWX").back(), (HostArguments{id, "page"}));
    }
    EXPECT_EQ(app.settings().getInt("gh_kites", 0), 1);
    // The second id was the key of this very setting, and its value must have survived the click.
    EXPECT_EQ(app.settings().getString(keys::kColouredWorks, ""), "Canvas3");
}

}  // namespace
}  // namespace crayons
