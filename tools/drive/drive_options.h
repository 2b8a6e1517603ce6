#pragma once

#include "app/app.h"

namespace crayons {

/// What the command line of docs/drive.md asks for.
struct DriveOptions {
    AppOptions app;
    App::HostFactory makeHost;
    bool drawFrames = false;

    /// From the words after the program's name. Ends the program if they ask for help or cannot be read.
    static DriveOptions parse(std::vector<std::string> words);
};

}  // namespace crayons
