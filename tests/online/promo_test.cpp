/*
 * Checks the online list and the tiles that show its pictures, both fed by a server on the
 * loopback interface. The list fetches a JSON document, hands the entries under "xcx" to setWX and
 * announces success through Callback. A tile takes an address, shows the downloaded picture in a
 * RawImage, tells its father component and keeps the file in the "wx" folder under the last part
 * of the address. The tests therefore look at three places: the state, the counters in the
 * fixtures and the folder.
 */
#include <nlohmann/json.hpp>

#include "drive/protocol.h"
#include "engine/image/codec.h"
#include "engine/render/raw_image.h"
#include "online/main_json.h"
#include "online/tile.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace crayons {
namespace {

using State = MainJson::State;

class OnlineList : public testing::Test {
protected:
    OnlineList() {
        // The list comes from getInstance and the callback captures this fixture, so it is set
        // anew for each test. It notes the number of entries, one item for each document taken
        // over.
        list.setWX = [this](const nlohmann::json& entries) { taken.push_back(entries.size()); };
        list.Callback.add(app, [this](State) { ++successes; });
    }

    LoopbackServer server;
    TestApp app;
    MainJson& list = MainJson::getInstance();
    std::vector<std::size_t> taken;
    int successes = 0;
};

TEST_F(OnlineList, OnlyAWellFormedDocumentIsTakenOver) {
    // An empty body or an HTTP error gives FAIL. A body that arrives but is no object with an
    // "xcx" array, is nested 200000 deep or carries 2 MiB of blanks leaves the state at LOADING. A
    // byte order mark and an invalid byte inside a string are tolerated.
    const std::vector<std::pair<LoopbackServer::Reply, State>> cases{
        {{"\xEF\xBB\xBF{\"xcx\": [{\"id\": \"\xFF\"}, {}]}"}, State::SUCCESS},
        {{""}, State::FAIL},
        {{R"({"xcx": []})", 500}, State::FAIL},
        {{"{}"}, State::LOADING},
        {{R"({"xcx": {"id": "a"}})"}, State::LOADING},
        {{"[1]"}, State::LOADING},
        {{std::string(200000, '[')}, State::LOADING},
        {{R"({"xcx": []})" + std::string(2 << 20, ' ')}, State::LOADING},
        {{R"({"xcx": []})"}, State::SUCCESS},
    };
    for (const auto& [reply, state] : cases) {
        list.OnlineJson = server.reply("/list", reply);
        list.init();
        finishTransfers();
        EXPECT_EQ(list.state(), state) << reply.body.substr(0, 30);
    }
    // Only the first and the last document get through, with two entries and none.
    EXPECT_THAT(taken, testing::ElementsAre(2, 0));
    EXPECT_EQ(successes, 2);
}

TEST_F(OnlineList, FailsAfterFiveSilentSecondsAndIsFetchedAgainWhenAskedFor) {
    list.OnlineJson = server.hold("/list", R"({"xcx": [{}]})");
    list.GetJson();
    app.wait(5);
    // Asking again while loading must not start the wait over. If it did, only 1.6 seconds would
    // have passed at the check for FAIL.
    list.GetJson();
    EXPECT_EQ(list.state(), State::LOADING);
    app.wait(1.6);
    server.release();
    finishTransfers();
    EXPECT_EQ(list.state(), State::FAIL);

    list.GetJson();
    finishTransfers();
    // The list is already there, so this call only announces success again: two successes, but one
    // document taken.
    list.GetJson();
    EXPECT_THAT(taken, testing::ElementsAre(1));
    EXPECT_EQ(successes, 2);
}

TEST_F(OnlineList, TheDriversWaitGivesTheServerTimeToAnswer) {
    // The message only starts the fetch. The reply has to come in during the driver's wait that
    // follows.
    answerCommand(app, "message onChangeWX 1|" + server.serve("/list", R"({"xcx": [{}]})"));
    answerCommand(app, "wait 7");
    EXPECT_EQ(list.state(), State::SUCCESS);
}

class Father final : public Component {
public:
    // The method is exposed under a name so that the tile can reach it without knowing this class.
    Father() { expose("onTileDone", &Father::onTileDone); }
    int told = 0;

private:
    void onTileDone() { ++told; }
};

class PromoTile : public testing::Test {
protected:
    PromoTile() {
        // Hidden at first, so that an active node later proves that the tile switched it on.
        pic.setActive(false);
        // The dot stands for the tile's own node, where the Father component sits.
        const nlohmann::ordered_json fields{{"father", "."}, {"pic", "pic"}};
        tile.load(Fields(fields, engine().assets, &holder));
    }

    // The width serves as a mark to tell the pictures apart, so each test gives its pictures
    // different widths.
    static Bytes pictureOf(int width) { return encodePng(Image({width, 4}, kWhitePixel)); }
    /// The width of what the tile then shows.
    int show(const std::string& url) {
        tile.set("id", url, "page", 1);
        finishTransfers();
        return display.texture ? display.texture->pixels().width() : 0;
    }
    std::vector<std::string> cachedNames() const {
        std::vector<std::string> names;
        // With an error code the iterator does not throw if the folder was never made, and the
        // list stays empty.
        std::error_code missing;
        for (const auto& file : std::filesystem::directory_iterator(cache, missing))
            names.push_back(file.path().filename());
        return names;
    }

    LoopbackServer server;
    TestApp app;
    const Path cache = engine().dataFolder() / "wx";
    // Each of these members is built from the ones above it, so their order has to stay.
    Node& holder = engine().world.root().addChild("tile");
    Node& pic = holder.addChild("pic");
    RawImage& display = pic.add<RawImage>();
    Father& father = holder.add<Father>();
    Tile& tile = holder.add<Tile>();
};

TEST_F(PromoTile, DownloadsEachNameOnceAndKeepsItInTheFormatOfItsName) {
    EXPECT_EQ(show(server.serve("/a/cat.png.v2", pictureOf(5))), 5);
    EXPECT_TRUE(pic.active());
    EXPECT_EQ(show(server.serve("/dog", pictureOf(6))), 6);
    // The address is new but ends in a name already kept, so the old picture of width 5 appears
    // and the server gets no third request. The father is told all the same.
    EXPECT_EQ(show(server.serve("/b/cat.png.v2", pictureOf(7))), 5);
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(father.told, 3);
    EXPECT_THAT(asText(readFile(cache / "cat.png.v2")), testing::StartsWith("\x89PNG"));
    // The server sent a PNG, but a name without ".png" is kept as a JPEG, which starts with FF D8.
    EXPECT_THAT(asText(readFile(cache / "dog")), testing::StartsWith("\xFF\xD8"));
}

TEST_F(PromoTile, ShowsNothingForALocalFileOrABadPicture) {
    const std::string work = (engine().dataFolder() / "work.png").string();
    writeFile(work, pictureOf(5));
    for (const std::string& url :
         {work, "file://" + work, server.redirect("/sly.png", "file://" + work), server.serve("/text.png", "text"),
          server.serve("/vast.png", encodePng(Image({20000, 1}, kWhitePixel))), std::string()}) {
        EXPECT_EQ(show(url), 0) << url;
        EXPECT_EQ(tile.state(), TileState::FAIL) << url;
    }
    EXPECT_FALSE(pic.active());
    EXPECT_EQ(father.told, 0);
    EXPECT_THAT(cachedNames(), testing::IsEmpty());
}

TEST_F(PromoTile, ShowsAPictureThatItCannotKeep) {
    const std::string url = server.serve("/p", pictureOf(5));
    // The text after the last slash becomes the file name. Two of these name folders, one is empty
    // and one is longer than common file systems allow.
    for (const std::string& name : {std::string(".."), std::string("."), std::string(), std::string(300, 'n')}) {
        // Cleared so that a width of 5 cannot be left over from the round before.
        display.texture = nullptr;
        EXPECT_EQ(show(url + "?/" + name), 5) << name;
    }
    EXPECT_THAT(cachedNames(), testing::IsEmpty());
}

TEST_F(PromoTile, ALatePictureIsKeptUnderItsOwnNameAndNotShown) {
    tile.set("slow", server.hold("/slow.png", asText(pictureOf(5))), "", 1);
    tile.set("quick", server.serve("/quick.png", pictureOf(6)), "", 2);
    // The quick picture is shown while the slow one is still held, so the slow one arrives at a
    // tile that has moved on.
    runNetworkUntil([&] { return father.told == 1; });
    server.release();
    finishTransfers();
    EXPECT_EQ(display.texture->pixels().width(), 6);
    EXPECT_EQ(decodeImage(readFile(cache / "quick.png")).width(), 6);

    tile.set("gone", server.serve("/gone.png", pictureOf(7)), "", 3);
    // The transfer outlives its tile and still fills the folder. From here on display, father and
    // tile refer to destroyed objects, so only the folder may be checked.
    holder.destroyNow();
    finishTransfers();
    EXPECT_THAT(cachedNames(), testing::UnorderedElementsAre("slow.png", "quick.png", "gone.png"));
}

}  // namespace
}  // namespace crayons
