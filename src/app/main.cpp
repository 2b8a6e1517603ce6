/*
 * Gathers the command line and start-up settings into one options object, builds the app from it
 * and runs the engine; an exception on the way is logged and becomes a failing exit code.
 */
#include <cstdlib>

#include "app/app.h"
#include "app/command_line.h"
#include "app/folders.h"
#include "engine/core/log.h"

using namespace crayons;

int main(int argc, char** argv) try {
    AppOptions options;
    HostChoice host{.desktop = true};
    bool fullscreen = false;
    CLI::App parser("Crayons: colouring and drawing for young children.", "crayons");
    addCommonOptions(parser, options);
    host.addOptionsTo(parser);
    parser.add_flag("--fullscreen", fullscreen, "Fill the whole screen");
    // This macro returns from main with the parser's exit code after --help or a bad option, so
    // nothing below runs then.
    CLI11_PARSE(parser, argc, argv);

    EngineOptions& setup = options.engine;
    setup.window.title = "Crayons";
    if (fullscreen) setup.window.mode = WindowOptions::Mode::Fullscreen;
    setup.assetFolder = findAssetFolder();
    if (setup.dataFolder.empty()) setup.dataFolder = defaultDataFolder();
    setup.seed = std::random_device()();
    setup.launchTime = std::time(nullptr);

    // A named local, so that the App lives until run() has returned.
    const App app(options, host.factory());
    engine().window().setIcon(engine().assets.texture("icon")->copyPixels());
    engine().run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    logError(error.what());
    return EXIT_FAILURE;
}
