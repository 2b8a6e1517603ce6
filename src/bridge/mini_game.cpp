/*
 * Loads a scene from a bundle in one coroutine: check the path, fetch the bytes, build the scene,
 * then swap it in. Listeners hear "loading" first, then "failed" or "success". The running scene
 * stays until the new one has been read whole, so a bad bundle leaves it in place.
 */
#include "bridge/mini_game.h"

#include "bridge/ad_control.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/web_request.h"
#include "foundation/saved_keys.h"

namespace crayons {
namespace {

constexpr std::string_view kExtension = ".bundle";

std::string withoutExtension(std::string path) {
    if (path.ends_with(kExtension)) path.resize(path.size() - kExtension.size());
    return path;
}

// Judges the parts of the path alone: "a/../b" is refused although it would end up inside, while
// "a..b" passes as an ordinary name.
bool staysInItsFolder(const Path& path) { return path.is_relative() && std::ranges::count(path, Path("..")) == 0; }

void fail(const std::string& reason) {
    logWarning("mini-game: " + reason);
    ads().MiniGameCallBack.raise("failed");
}

// Turns an exception from the bundle or the scene into "failed" and an empty result, so that the
// coroutine can simply end.
std::optional<Scene> readGame(const WebRequest& request, const std::string& sceneName) {
    try {
        if (!request.error().empty()) throw std::runtime_error(request.error());
        Assets bundle(request.bytes());
        return readScene(bundle, engineComponents(), sceneName);
    } catch (const std::exception& error) {
        fail(error.what());
        return std::nullopt;
    }
}

}  // namespace

Routine loadMiniGame(std::string path, MiniGameSource source) {
    ads().MiniGameCallBack.raise("loading");
    // Both "games/foo.bundle" and "games/foo" give the scene name "foo".
    const std::string sceneName = withoutExtension(Path(path).filename().string());
    // The system would take a path to end at a null character, and so open another than the one checked.
    if (path.find('\0') != std::string::npos) co_return fail("its path holds a null character");
    if (source == MiniGameSource::BuiltIn) {
        const Path file = withoutExtension(path).append(kExtension);
        if (!staysInItsFolder(file)) co_return fail("its path leaves the data folder");
        path = (engine().assetFolder() / file).string();
    }

    WebRequest request(path, WebRequest::Reach::WebAndFiles);
    co_await waitUntil([&] { return request.done(); });
    std::optional<Scene> scene = readGame(request, sceneName);
    if (!scene) co_return;

    // The host may ask in the middle of a painting.
    guarded([] { engine().closing.raise(); });
    // Has to come before loadScene(), while sceneName() still names the scene being left.
    engine().settings.set(keys::kHomeScene, engine().sceneName());
    ads().MiniGameCallBack.raise("success");
    engine().loadScene(std::move(*scene));
}

}  // namespace crayons
