/*
 * Answers each line of standard input with one line of output, using a single driver throughout.
 */
#include <cstdlib>
#include <iostream>

#include "drive/drive_options.h"
#include "drive/protocol.h"
#include "engine/core/log.h"

using namespace crayons;

int main(int argc, char** argv) try {
    const auto options = DriveOptions::parse({argv + 1, argv + argc});
    Driver driver(options.app, options.makeHost);
    driver.drawFrames = options.drawFrames;
    // The flush lets a caller wait for each reply before sending more.
    for (std::string line; std::getline(std::cin, line);) std::cout << answerCommand(driver, line) << std::endl;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    logError(error.what());
    return EXIT_FAILURE;
}
