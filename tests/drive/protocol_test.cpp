/*
 * Feeds single command lines to answerCommand and reads the JSON replies. A reply carries the
 * scene along with the calls, sounds and errors since the last one, so asking also empties those
 * lists and the order of commands matters. The splash is held at first, and tests that need the
 * menu go through reachTheMenu.
 */
#include "drive/protocol.h"

#include <nlohmann/json.hpp>

#include "engine/image/codec.h"
#include "support/test_app.h"

namespace crayons {
namespace {

using nlohmann::json;

class Protocol : public testing::Test {
protected:
    json ask(const std::string& line) { return json::parse(answerCommand(app, line)); }
    /// Null unless an object of the tree has a path that ends so.
    json described(const std::string& path) {
        const json reply = ask("tree");
        for (const json& object : reply["objects"]) {
            if (object["path"].get<std::string>().ends_with(path)) return object;
        }
        return nullptr;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void reachTheMenu() {
        ask("message onChangeSplashState close");
        ASSERT_EQ(ask("wait 2")["scene"], "menu");
    }

    TestApp app{{.holdSplash = true}};
};

TEST_F(Protocol, AReplyHoldsWhatHasHappenedSinceTheLast) {
    // The first reply hands over the getFilesDir call, and the second shows that it is not
    // repeated.
    EXPECT_EQ(ask("wait 1")["calls"][0], json::array({"getFilesDir"}));
    EXPECT_EQ(ask("wait 1"), json::parse(R"({"scene": "start", "locked": false, "quit": false,
                                             "calls": [], "sounds": [], "errors": []})"));
    ask("message onChangePC_EYE 2");
    const json settings = ask("settings")["settings"];
    EXPECT_EQ(settings["eye_mode"], "2");
    EXPECT_EQ(settings["yibBG"], 1);
}

TEST_F(Protocol, TheTreeSaysWhereToTapUntilAPopupCoversTheSpot) {
    reachTheMenu();
    ask("answer isShowRelax true");
    ask("message onShowExit");
    ask("wait 1");
    EXPECT_FALSE(described("/start").contains("tap"));

    const json quit = described("/buttonQuit");
    ASSERT_TRUE(quit.contains("handler") && quit.contains("tap"));
    // The reported point is sent back as the text of the down command, which proves that the
    // tree's coordinates are those that a tap needs.
    const std::string point = quit["tap"][0].dump() + " " + quit["tap"][1].dump();
    ask("down " + point);
    EXPECT_EQ(ask("up")["sounds"], json::array({"click"}));
    EXPECT_TRUE(described("/buttonQuit").is_null());
    EXPECT_TRUE(described("/start").contains("tap"));
}

TEST_F(Protocol, AShotIsTheWholeScreen) {
    reachTheMenu();
    const TempFolder folder;
    // The space in the name shows that the rest of the line is taken as the path.
    const Path file = folder.path() / "a shot.png";
    ask("shot " + file.string());
    EXPECT_TRUE(decodeImage(readFile(file)) == engine().screenshot(Passes::All));
}

TEST_F(Protocol, ACommandThatCannotBeReadIsReportedAndRunsNoFrame) {
    const double before = engine().time();
    for (const char* line :
         {"", "jump", "wait", "wait -1", "wait 1x", "wait 1e30", "down 1", "down 1 2 3", "up now", "message", "shot"}) {
        EXPECT_EQ(ask(line)["errors"].size(), 1) << line;
    }
    // Exact equality is right here, as a single frame would advance the clock.
    EXPECT_EQ(engine().time(), before);
}

}  // namespace
}  // namespace crayons
