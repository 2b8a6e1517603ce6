/*
 * Runs the bake from the command line and reports through the exit code: 0 for success, 1 for
 * errors in the bake and 2 for wrong usage.
 */
#include <iostream>

#include "bake/pipeline.h"

int main(int argc, char** argv) {
    using namespace crayons;
    if (argc != 5) {
        std::cerr << "usage: bake CONTENT_FOLDER DATA_FOLDER LEDGER_FILE SOUND_KEY\n";
        return 2;
    }
    try {
        // The version comes from the bytes of the running program, so that a changed tool can be
        // told apart.
        const BakeReport report = bakeContent({.content = argv[1],
                                               .data = argv[2],
                                               .ledger = argv[3],
                                               .soundKey = argv[4],
                                               .version = fingerprint(readFile("/proc/self/exe"))});
        for (const std::string& error : report.errors) std::cerr << error << '\n';
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
