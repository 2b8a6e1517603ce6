/*
 * Serves or writes small scene bundles, starts them with a startMiniGame message and follows the
 * loading, success and failed texts that come back. In that message the part before the bar names
 * the bundle and the word after it says where it comes from: online, downloaded or buildin. gameOf
 * wraps objects into a scene called game, and play serves a bundle and starts it. A refused bundle
 * must leave the start scene and the saved home scene alone, which expectFailed checks.
 */
#include "app/folders.h"
#include "bridge/bridge_fixture.h"
#include "foundation/saved_keys.h"
#include "support/bundle.h"

namespace crayons {
namespace {

Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Joins copies with commas for a JSON list: a count of 3 gives the item and two more, and a count
// of 1 or less still gives one.
std::string repeated(const std::string& item, int count) {
    std::string list = item;
    while (--count > 0) list.append(",").append(item);
    return list;
}

/// A bundle whose scene "game" has these objects.
Bytes gameOf(const std::string& objects, Archive files = {}) {
    // The objects go in as raw text, so a lone "{" makes a scene that is not JSON.
    files["scenes/game.json"] = bytesOf(R"({"children": [)" + objects + "]}");
    return bundleOf(files);
}

/// Its picture fills the screen.
Bytes redGame() {
    return gameOf(R"({"name": "ball", "components": {"Sprite": {"sprite": {"image": "red", "size": [30, 30]}}}})",
                  {{"images/red.png", pngOf({4, 4})}});
}

class MiniGame : public Bridge {
protected:
    MiniGame() { ads().MiniGameCallBack.add(app, noteText()); }

    void play(const Bytes& bundle) { send("startMiniGame", server.serve("/games/game.bundle", bundle) + "|online"); }
    // Takes the news, so it can be called again after the next start. "unset" comes back from
    // getString only while no home scene is saved.
    void expectFailed(const std::string& what) {
        EXPECT_EQ(news(), (Texts{"loading", "failed"})) << what;
        EXPECT_EQ(app.scene(), "start") << what;
        EXPECT_EQ(settings().getString(keys::kHomeScene, "unset"), "unset") << what;
    }
};

TEST_F(MiniGame, IsDownloadedAndShownOnceTheOldSceneHasSaved) {
    // Must run between loading and success, while the scene is still start, so that the old scene
    // can save before it goes.
    engine().closing.add(app, [this] { heard.push_back("saved in " + app.scene()); });
    play(redGame());
    EXPECT_EQ(news(), (Texts{"loading", "saved in start", "success"}));
    EXPECT_EQ(app.scene(), "game");
    EXPECT_EQ(settings().getString(keys::kHomeScene, ""), "start");
    EXPECT_EQ(engine().screenshot(Passes::All).at({100, 100}), (Pixel{255, 0, 0, 255}));
}

TEST_F(MiniGame, ASlowOneGivesWayToTheNext) {
    const Path file = engine().dataFolder() / "game.bundle";
    writeFile(file, redGame());
    // Uses app.message because send would wait for the transfers to end, and this one cannot end
    // before the release.
    app.message("startMiniGame", server.hold("/game.bundle", asText(gameOf(R"({"name": "late"})"))) + "|online");
    app.message("startMiniGame", file.string() + "|downloaded");
    server.release();
    finishTransfers();
    app.frame();
    EXPECT_EQ(news(), (Texts{"loading", "loading", "success"}));
    EXPECT_TRUE(app.shown("ball"));
}

TEST(BuiltInMiniGame, IsReadFromTheDataFolderAndNowhereElse) {
    const TempFolder folder;
    const Path data = folder.path() / "data";
    std::filesystem::create_directory(data);
    // Links to the real assets let the app start from a temporary folder, whose parent can then
    // hold a bundle that is out of bounds.
    for (const auto& entry : std::filesystem::directory_iterator(findAssetFolder())) {
        std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
    }
    writeFile(folder.path() / "game.bundle", redGame());
    writeFile(data / "game.bundle", redGame());
    Driver app({.engine = {.platform = Platform::Android, .assetFolder = data}});
    const auto sceneAfter = [&](const std::string& path) {
        app.message("startMiniGame", path + "|buildin");
        app.frame();
        return engine().sceneName();
    };
    for (const Path& outside : {Path("../game.bundle"), Path("../data/../game"), folder.path() / "game.bundle"}) {
        EXPECT_EQ(sceneAfter(outside), "start") << outside;
    }
    // Comes last because a started game leaves the start scene, by which the refusals above are
    // measured.
    EXPECT_EQ(sceneAfter("game.bundle"), "game");
}

TEST_F(MiniGame, ThatIsMissingOrDamagedFails) {
    send("startMiniGame", server.url("/game.bundle") + "|online");
    expectFailed("missing");
    Bytes cut = redGame();
    cut.resize(cut.size() / 2);
    // The faults lie at different depths: the archive, the absent game scene, its JSON, and a
    // picture that has only the first four bytes of a PNG.
    const std::map<std::string, Bytes> bundles{
        {"empty", {}},
        {"cut short", cut},
        {"another scene", bundleOf({{"scenes/other.json", bytesOf("{}")}})},
        {"not JSON", gameOf("{")},
        {"damaged image", gameOf(R"({"components": {"RawImage": {"texture": "x", "size": [1, 1]}}})",
                                 {{"images/x.png", bytesOf("\x89PNG")}})}};
    for (const auto& [what, bundle] : bundles) {
        play(bundle);
        expectFailed(what);
    }
}

TEST_F(MiniGame, CannotReachTheApp) {
    // A mark to find again afterwards, since the first object below asks for data to be deleted.
    settings().set(keys::kColouredWorks, "3,1");
    for (const std::string objects :
         {R"({"components": {"AndroidAppInteraction": {"go": ".", "isDeleteData": true}}})",
          R"({"components": {"TouchButton": {"target": "ADControl", "handler": "onShowExit"}}})",
          R"({"components": {"ScrollArea": {"content": "../locker", "visibleLength": 1, "contentLength": 9}}})",
          R"({"components": {"AudioSource": {"clip": "click"}}})", R"({"extends": "PanelExit"})"}) {
        play(gameOf(objects));
        expectFailed(objects);
    }
    EXPECT_EQ(settings().getString(keys::kColouredWorks, ""), "3,1");
}

TEST_F(MiniGame, CannotAskForAllTheMemoryOrTime) {
    // The picture takes 16 MiB at four bytes a pixel (2048 x 2048 x 4), so 40 copies of its pixels
    // would take 640 MiB. The loop template doubles with each level and has no end.
    const Archive files{{"images/big.png", pngOf({2048, 2048})},
                        {"sounds/beep.ogg", bytesOf("OggS")},
                        {"templates/loop.json", bytesOf(R"({"children": [{"extends": "loop"}, {"extends": "loop"}]})")},
                        {"templates/long.json", bytesOf(R"({"tag": ")" + std::string(50'000, 'x') + "\"}")}};
    const std::string big = R"({"image": "big", "size": [1, 1]})";
    const std::vector<std::pair<std::string, int>> greedy{
        {R"({"components": {"Sprite": {"editable": true, "sprite": )" + big + "}}}", 40},
        {R"({"components": {"ParticleSystem": {"burst": 1000, "sprites": [)" + big + "]}}}", 200},
        {R"({"components": {"AudioSource": {"clip": "beep"}}})", 500},
        {R"({"components": {"Text": {"text": "WWWWWWWW\n\n\n\n\n\n", "size": 99}}})", 200},
        {R"({"extends": "long"})", 100}};
    for (const auto& [object, count] : greedy) {
        play(gameOf(repeated(object, count), files));
        expectFailed(object);
    }
    play(gameOf(R"({"extends": "loop"})", files));
    expectFailed("endless");

    // One of each is within reason.
    std::string modest = "{}";
    // Starting from an empty object lets each append lead with a comma. This game must run, so
    // what is refused above is the count and not the kind of object.
    for (const auto& [object, count] : greedy) modest.append(",").append(object);
    play(gameOf(modest, files));
    EXPECT_EQ(app.scene(), "game");
}

TEST_F(MiniGame, WithAbsurdGeometryStillRunsAndTakesTaps) {
    const std::string components = R"("components": {
        "SlicedSprite": {"size": [1, 1], "sprite": {"image": "red", "size": [0, 0], "border": [9, 9, 9, 9]}},
        "Mask": {"size": [-1, 1e6]}, "BoxCollider": {}, "TouchButton": {}, "CameraAnchor": {}, "Text": {"text": "x"},
        "ScrollArea": {"content": ".", "visibleLength": 0, "contentLength": -1e6}})";
    std::string objects = R"({"scale": 0, )" + components + "}";
    // Nine nested scales of 1e6 multiply to 1e54, beyond the range of a float, around an innermost
    // scale of 0.
    for (int depth = 0; depth < 9; ++depth)
        objects = R"({"scale": 1e6, "rotation": 30, )" + components + R"(, "children": [)" + objects + "]}";
    play(gameOf(objects, {{"images/red.png", pngOf({4, 4})}}));
    ASSERT_EQ(app.scene(), "game");
    app.drawFrames = true;
    app.drag({300, 300}, {500, 400}, 3);
    app.tapAt({360, 640});
}

}  // namespace
}  // namespace crayons
