/*
 * Follows the ad slot of the exit and loading prompts through the three kinds of answer the host
 * gives: a JSON list of pictures, "view" when the host draws the ad itself, and "error" when there
 * is none. sendPictures serves a real PNG from a local server and waits for the transfers. The
 * tests then let time pass, tap the image and compare the show and click reports with the
 * positions that reportsOf looks up.
 */
#include <nlohmann/json.hpp>

#include "engine/image/codec.h"
#include "popups/popup_app.h"
#include "screens/popups/panel_exit.h"
#include "screens/popups/panel_loading.h"
#include "support/loopback_server.h"

namespace crayons {
namespace {

using testing::IsEmpty;

class AdSlot : public testing::Test {
protected:
    /// The host names that many pictures, and they arrive.
    void sendPictures(int count) {
        const std::string address = server.serve("/ad.png", encodePng(Image({30, 30}, {80, 160, 240, 255})));
        nlohmann::json answer;
        for (int i = 0; i < count; ++i) answer["exit"].push_back({{"imageUrl", address}});
        app.message("onChangeNativeState", answer.dump());
        finishTransfers();
    }
    void openReturnPrompt() { app.make<PanelExit>("PanelExit").initDelegate("fanhui", app.recorder()); }

    /// The reports that name these positions of the facade's list, whose order is that of the downloads.
    static Calls reportsOf(const std::vector<int>& positions) {
        Calls calls;
        // The index comes from the list as it is now, so positions mean the pictures of the host's
        // latest answer, not those of an earlier one.
        for (const int position : positions) calls.push_back({"exit", ads().Natives().at(position)->index});
        return calls;
    }

    // Members are destroyed in reverse order, so the app goes first and the server outlives it.
    LoopbackServer server;
    PopupApp app;
};

TEST_F(AdSlot, StartsWithTheFirstUnseenPictureAndGoesRoundUntilClosed) {
    sendPictures(3);
    // Marks the first picture as seen, so the slot has to start with position 1.
    ads().showNativeAdReport(ads().Natives()[0]->index);
    app.record = {};
    openReturnPrompt();
    // Pictures change about every four seconds. At 3.9 seconds only position 1 has been reported;
    // at 8.1 the slot has gone from 1 over 2 to 0, so the tap counts for 0.
    app.wait(3.9);
    EXPECT_EQ(app.callsOf("ShowNReport"), reportsOf({1}));
    const Node* frame = app.find("ad_kuang");
    EXPECT_TRUE(frame == nullptr || !frame->activeInTree()) << "only the loading prompt frames its picture";
    app.wait(4.2);
    app.tap("image");
    EXPECT_EQ(app.callsOf("ClickNReport"), reportsOf({0}));

    app.back();
    // The prompt is still up after the back key, yet its slot must neither turn nor answer a tap.
    app.wait(5);
    app.tap("image");
    EXPECT_EQ(app.callsOf("ShowNReport"), reportsOf({1, 2, 0}));
    EXPECT_EQ(app.callsOf("ClickNReport"), reportsOf({0}));
}

TEST_F(AdSlot, StretchesALatePictureOverTheSlotWithTheBadgeInItsCorner) {
    app.make<PanelLoading>("PanelLoading").initDelegate(app.recorder());
    app.message("onChangeNativeState", "error");
    EXPECT_FALSE(app.shown("image"));
    sendPictures(1);

    const Rect picture = screenRect(app.object("image")).value();
    EXPECT_LT(glm::distance(picture.size(), Vec2(735, 413)), 0.1f);
    EXPECT_LT(glm::distance(screenRect(app.object("ad")).value().max, picture.max), 0.1f);
    EXPECT_TRUE(app.shown("ad_kuang"));
    // Two pixels inside the corner lies on the picture only if it really fills the slot, and the
    // tap must count there too.
    app.tapAt(picture.min + 2.0f);
    EXPECT_EQ(app.callsOf("ClickNReport"), reportsOf({0}));
}

TEST_F(AdSlot, NeverReportsAPictureThatTheHostHasWithdrawn) {
    sendPictures(3);
    openReturnPrompt();
    // Two changes bring the slot from position 0 to 2, a position that the list of one picture
    // sent next does not have.
    app.wait(8.1);
    app.record = {};

    sendPictures(1);
    app.tap("image");
    EXPECT_THAT(app.callsOf("ClickNReport"), IsEmpty());
    // The next change takes up the new list and reports its single picture.
    app.wait(4);
    EXPECT_EQ(app.callsOf("ShowNReport"), reportsOf({0}));

    app.message("onChangeNativeState", "view");
    app.record = {};
    app.tap("image");
    app.wait(4);
    EXPECT_FALSE(app.shown("image"));
    EXPECT_THAT(app.record.calls, IsEmpty());
}

TEST_F(AdSlot, GivesTheHostItsRectangleOnceAndHasItCleared) {
    app.message("onChangeNativeState", "view");
    openReturnPrompt();
    // The second "view" reaches an open prompt that has already given its rectangle, so ShowNA
    // must not be called again.
    app.message("onChangeNativeState", "view");
    app.tap("image");
    app.back();

    ASSERT_EQ(app.callsOf("ShowNA").size(), 1u);
    const HostArguments area = app.callsOf("ShowNA")[0];
    const Rect placeholder = screenRect(app.object("image")).value();
    const Vec2 corner = flipped({placeholder.min.x, placeholder.max.y});
    // The size comes to 616 by 346.5, but the host takes whole numbers, so a tolerance of just
    // over one accepts either way of rounding.
    const float expected[]{corner.x, corner.y, 560 * 1.1f, 315 * 1.1f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::get<int>(area.at(i + 1)), expected[i], 1.01);
    EXPECT_THAT(app.callsOf("ClickNReport"), IsEmpty());
    EXPECT_EQ(app.callsOf("CloseNA"), Calls{{"exit"}});
}

TEST_F(AdSlot, TakesDownWhatTheHostDrawsWhateverTheHostSaidSince) {
    const std::vector<std::pair<std::string, std::function<void()>>> answers{
        {"view again", [&] { app.message("onChangeNativeState", "view"); }},
        {"no ad", [&] { app.message("onChangeNativeState", "error"); }},
        {"pictures", [&] { sendPictures(1); }}};
    for (const auto& [what, answer] : answers) {
        app.message("onChangeNativeState", "view");
        openReturnPrompt();
        answer();
        // Cleared after the answer, so that only calls made by the back key count.
        app.record = {};
        app.back();
        EXPECT_EQ(app.callsOf("CloseNA"), Calls{{"exit"}}) << what;
    }
}

}  // namespace
}  // namespace crayons
