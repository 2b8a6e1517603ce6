/*
 * Sends layout and icon messages as the host would and compares the texts that a
 * HomeButtonCallBack listener leaves in `heard`. sendValue makes the facade repeat its state, and
 * news() empties the list between steps, so an expectation covers only what came after the last
 * one. Calls in the other direction are checked through callsOf.
 */
#include "bridge/bridge_fixture.h"

namespace crayons {
namespace {

class HomeLayout : public Bridge {
protected:
    HomeLayout() { ads().HomeButtonCallBack.add(app, noteHomeButton()); }

    Texts replay() {
        news();
        ads().sendValue();
        return news();
    }
    void sendIcon(const std::string& address) { send("onChangeHomeIcon", R"({"lefttop2Sprite": ")" + address + "\"}"); }
};

TEST_F(HomeLayout, EnabledButtonsAreAnnouncedToTheHostUntilALayoutIsDamaged) {
    EXPECT_EQ(news(), (Texts{"xcxs", "lefttop1", "lefttop2", "lefttop3", "lefttop4", "rightTop on"}));
    send("onChangeHomeButton", R"({"lefttop1": "0"})");
    send("onChangeHomeButton", R"({"lefttop2": "1", "xcxs_seq": "3,1", "other": 5})");
    send("onChangeHomeButton", "");
    ads().GetHomeIconStr();
    send("onChangeHomeButton", "{");
    ads().GetHomeIconStr();
    // The "0" for lefttop1 leaves the first of the four slots empty, and the "1" for lefttop2
    // fills the second.
    EXPECT_EQ(app.callsOf("InitHomeButton"), Calls(2, {"", "1", "", ""}));
    EXPECT_EQ(ads().xcx_seq, "3,1");
    EXPECT_EQ(news(), Texts{});
}

TEST_F(HomeLayout, MiniGameButtonsReplaceTheIconsForGood) {
    sendIcon(server.serve("/icon", pngOf({30, 20})));
    EXPECT_EQ(replay(), (Texts{"xcxs", "lefttop1", "lefttop2 30", "lefttop3", "lefttop4", "rightTop on"}));
    send("onChangeHomeButton", R"({"lefttop1": "1", "lefttops": "1"})");
    // No xcxs_seq was sent with the group, so it gets a default order, and lefttop2 loses its icon
    // of width 30.
    EXPECT_EQ(replay(),
              (Texts{"xcxs on 2,1,3,4,5,6,7,8", "lefttop1", "lefttop2", "lefttop3", "lefttop4", "rightTop on"}));
    send("onChangeHomeButton", R"({"xcxs_seq": "8"})");
    EXPECT_EQ(replay().front(), "xcxs on 8");
    EXPECT_EQ(app.callsOf("InitHomeButton"), Calls{});
}

TEST_F(HomeLayout, AnIconIsDownloadedOnceAndRetriedAfterAFailure) {
    Vec2 pivot{0};
    news();
    sendIcon(server.url("/icon"));
    EXPECT_EQ(news(), Texts{});

    sendIcon(server.serve("/icon", pngOf({30, 20})));
    sendIcon(server.url("/icon"));
    EXPECT_EQ(news(), Texts{"lefttop2 30"});
    EXPECT_EQ(server.requests().size(), 2u);
    // Adding a listener tells it the current values at once, so no further message is needed to
    // read the pivot.
    ads().HomeButtonCallBack.add(app, [&](const std::string&, const HomeButtonValue& value) {
        if (value.icon) pivot = value.icon->pivot;
    });
    EXPECT_EQ(pivot, Vec2(0.5f, 1));
}

}  // namespace
}  // namespace crayons
