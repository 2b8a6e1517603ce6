/*
 * Turns the command line into the settings, host factory and drawing flag that a driver is built
 * from. The options write into local variables and the host choice, which are put together only
 * after a successful parse.
 */
#include "drive/drive_options.h"

#include <cstdlib>

#include "app/command_line.h"

namespace crayons {

DriveOptions DriveOptions::parse(std::vector<std::string> words) {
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
    try {
        // The parser takes its words from the back.
        std::ranges::reverse(words);
        parser.parse(words);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as an exception. The parser prints the text and
        // gives the matching exit code, zero for help.
        std::exit(parser.exit(error));
    }
    // Both indices exist: the option takes exactly two values, and without it the two zeros
    // remain.
    options.engine.cutout = {cutout[0], cutout[1]};
    return {options, host.factory(), drawFrames};
}

}  // namespace crayons
