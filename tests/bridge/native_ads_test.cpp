/*
 * Plays the host's part in native ads: a listener asks, the host answers with a JSON list of
 * picture addresses, the app downloads them, and the listener hears SHOW with the blocks or
 * FAILED. The constructor registers the first listener and takes its LOADING, so a test begins
 * with empty news. send waits for the downloads; tests that act while one is held use app.message,
 * then release and finishTransfers.
 */
#include <nlohmann/json.hpp>

#include "bridge/bridge_fixture.h"

namespace crayons {
namespace {

class Natives : public Bridge {
protected:
    Natives() {
        listen(false);
        EXPECT_EQ(news(), Texts{"LOADING"});
    }

    // Keeps the list on SHOW only, so `pictures` still holds the last one shown after a LOADING or
    // FAILED.
    void listen(bool cover) {
        const auto note = [this](ADSTATE state, const NativeList& list) {
            heard.push_back(nameOf(state));
            if (state == ADSTATE::SHOW) pictures = list;
        };
        ads().showNativeDelegate(app, note, cover);
    }

    static std::string answerOf(const Texts& addresses) {
        auto list = nlohmann::json::array();
        for (const std::string& address : addresses) list.push_back({{"imageUrl", address}});
        return nlohmann::json{{"exit", list}}.dump();
    }
    void answer(const Texts& addresses) { send("onChangeNativeState", answerOf(addresses)); }
    // The width serves both as the address and as the mark by which shown() tells pictures apart.
    std::string picture(int width) { return server.serve("/" + std::to_string(width), pngOf({width, 20})); }

    /// The index and the width of each picture heard of last.
    std::vector<std::pair<int, int>> shown() const {
        std::vector<std::pair<int, int>> found;
        for (const auto& block : pictures) found.emplace_back(block->index, block->image.texture->pixels().width());
        return found;
    }
    std::size_t requests() const { return app.callsOf("ShowN").size(); }

    NativeList pictures;
};

using Shown = std::vector<std::pair<int, int>>;

TEST_F(Natives, PicturesAreShownOnceAllHaveArrivedEachWithTheHostsIndex) {
    const std::string slow = server.hold("/slow", asText(pngOf({30, 20})));
    app.message("onChangeNativeState", answerOf({slow, server.url("/missing"), picture(40)}));
    // Waits until the server has seen the three requests, so the silence that follows is due to
    // the held picture.
    runNetworkUntil([&] { return server.requests().size() == 3; });
    EXPECT_EQ(news(), Texts{});
    server.release();
    finishTransfers();
    EXPECT_EQ(news(), Texts{"SHOW"});
    // The index is the place in the host's list: the missing second picture leaves a gap between 0
    // and 2.
    EXPECT_THAT(shown(), testing::UnorderedElementsAre(std::pair(0, 30), std::pair(2, 40)));

    ads().showNativeAdReport(2);
    for (const auto& block : pictures) EXPECT_EQ(block->isShow, block->index == 2);
    EXPECT_EQ(app.callsOf("ShowNReport"), (Calls{{"exit", 2}}));
}

TEST_F(Natives, AnAnswerWithoutAUsablePictureFails) {
    // An intact picture lies at the local address, so the failure comes from where it is and not
    // from what it holds.
    const Path secret = engine().dataFolder() / "secret.png";
    writeFile(secret, pngOf({20, 20}));
    const std::string local = "file://" + secret.string();
    Bytes cut = pngOf({20, 20});
    cut.resize(cut.size() / 2);

    const Texts answers{"error",
                        "{}",
                        R"({"exit": {}})",
                        R"({"exit": [{"imageUrl": ")" + picture(30) + R"("}, {}]})",
                        answerOf({local}),
                        answerOf({secret.string()}),
                        answerOf({picture(30).substr(std::size("http://") - 1)}),
                        answerOf({server.redirect("/away", local)}),
                        answerOf({server.serve("/cut", cut)}),
                        answerOf({server.serve("/placeholder", pngOf({8, 8}))}),
                        answerOf({server.serve("/huge", pngOf({9000, 1}))})};
    for (const std::string& text : answers) {
        send("onChangeNativeState", text);
        EXPECT_EQ(news(), Texts{"FAILED"}) << text;
    }
    ads().refleshNative();
    EXPECT_EQ(requests(), 2u);
}

TEST_F(Natives, DownloadsOfAnEarlierAnswerAreDropped) {
    app.message("onChangeNativeState", answerOf({server.hold("/old", asText(pngOf({10, 20})))}));
    // The first download must be under way before the second answer replaces it.
    runNetworkUntil([&] { return !server.requests().empty(); });
    app.message("onChangeNativeState", answerOf({server.hold("/new", asText(pngOf({50, 20})))}));
    server.release();
    finishTransfers();
    EXPECT_EQ(news(), Texts{"SHOW"});
    EXPECT_EQ(shown(), (Shown{{0, 50}}));
}

TEST_F(Natives, APromptsPicturesOutliveTheNextAnswerButAreNotOfferedAgain) {
    answer({picture(30)});
    // An empty list brings no news of its own, and the blocks that the listener holds keep their
    // textures.
    answer({});
    ads().refleshNative();
    EXPECT_EQ(news(), (Texts{"SHOW", "LOADING"}));
    EXPECT_EQ(shown(), (Shown{{0, 30}}));
}

TEST_F(Natives, AreRenewedThirtySecondsAfterTheRequest) {
    app.wait(20);
    answer({});
    ads().refleshNative();
    answer({picture(30)});
    // 20 and 9 seconds stay within the thirty, so the picture is offered again and there is still
    // just one ShowN call. One more second, and the listener hears LOADING instead.
    app.wait(9);
    ads().refleshNative();
    EXPECT_EQ(news(), (Texts{"LOADING", "SHOW", "SHOW"}));
    EXPECT_EQ(requests(), 1u);

    app.wait(1);
    ads().refleshNative();
    app.wait(31);
    ads().refleshNative();
    EXPECT_EQ(news(), (Texts{"LOADING", "LOADING"}));
    EXPECT_EQ(requests(), 2u);
}

TEST_F(Natives, ANewPromptCoversTheOldAndWhatTheHostDrawsIsTakenDown) {
    listen(true);
    EXPECT_EQ(news(), (Texts{"ABANDON", "LOADING", "LOADING"}));
    ads().closeNativeDelegate(app);
    // With "view" the host draws the ad itself: the listener hears no SHOW, and the closing leads
    // to one CloseNA call.
    send("onChangeNativeState", "view");
    listen(true);
    EXPECT_EQ(news(), Texts{"ABANDON"});
    ads().closeNativeDelegate(app);
    EXPECT_EQ(app.callsOf("CloseNA"), Calls{{"exit"}});
}

}  // namespace
}  // namespace crayons
