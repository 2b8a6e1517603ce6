#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "drive/protocol.h"
#include "engine/core/log.h"

using namespace crayons;

int main(int argc, char** argv) try {
    AppOptions options;
    std::vector<int> cutout{0, 0};
    HostChoice host;
    bool drawFrames = false;
    CLI::App parser("Runs Crayons without a window, one command a line: see docs/drive.md.", "drive");
    addCommonOptions(parser, options);
    host.addOptionsTo(parser);
    parser.add_option("--seed", options.engine.seed, "Seeds all random draws");
    addChoice(parser, "--platform", options.engine.platform,
              std::map<std::string, Platform>{
                  {"desktop", Platform::Desktop}, {"android", Platform::Android}, {"iphone", Platform::IPhone}},
              "On a phone a recording host takes the calls (default desktop, without a host)");
    parser.add_option("--cutout", cutout, "The pixels lost at the screen's edges")
        ->delimiter(',')
        ->expected(2)
        ->option_text("LEFT,RIGHT");
    parser.add_flag("--draw", drawFrames, "Draw every frame, not only screenshots");
    CLI11_PARSE(parser, argc, argv);
    options.engine.cutout = {cutout[0], cutout[1]};

    Driver driver(options, host.factory());
    driver.drawFrames = drawFrames;
    for (std::string line; std::getline(std::cin, line);) std::cout << answerCommand(driver, line) << std::endl;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    logError(error.what());
    return EXIT_FAILURE;
}
