/*
 * Reads the command line and hands the seed and a count to the chosen trial. The trials run from
 * the callbacks of their subcommands, while the arguments are being parsed. Whatever they throw
 * ends up in the log and makes the exit code a failure.
 */
#include <cstdlib>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "soak/samples.h"
#include "soak/trials.h"

using namespace crayons;

namespace {

/// Should garbage ever amount to an address, the request goes to a closed port of this machine.
void keepRequestsAtHome() {
    for (const char* name : {"http_proxy", "https_proxy"}) ::setenv(name, "http://127.0.0.1:9", 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
}

void serve() {
    // The replay script waits for the address on a pipe, so the line must be flushed at once. The
    // server then lives until the input ends.
    const SampleServer server;
    std::cout << server.address() << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
}

}  // namespace

int main(int argc, char** argv) try {
    keepRequestsAtHome();
    CLI::App parser("Puts Crayons through long and rough trials: see docs/soak.md.", "soak");
    // Subcommands inherit these settings when they are added, so this has to come first. Falling
    // through lets --seed stand after the subcommand, as in "soak kill --seed 7".
    parser.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    std::uint32_t seed = 1;
    parser.add_option("--seed", seed, "Seeds all random draws");

    ToddlerOptions play;
    auto* toddler = parser.add_subcommand("toddler", "Random taps, drags, keys, waits and host messages");
    toddler->add_option("--actions", play.actions, "How many in all")->check(CLI::PositiveNumber);
    toddler->add_option("--jobs", play.jobs, "Games side by side")->check(CLI::PositiveNumber);
    toddler->add_option("--draw-every", play.drawEvery, "One game in so many draws every frame");
    toddler->callback([&] { runToddler(seed, play); });

    const auto addTrial = [&](const char* name, const char* help, const char* option, int usual, auto run) {
        auto* trial = parser.add_subcommand(name, help);
        auto* count = trial->add_option(option, "How many")->default_val(usual)->check(CLI::PositiveNumber);
        // The seed is captured by reference because it is parsed only later. The others are
        // copied, as they are gone by the time the callback runs.
        trial->callback([&seed, count, run] { run(seed, count->as<int>()); });
    };
    addTrial("garbage", "Damaged works, settings, downloads, bundles and messages", "--rounds", 200, runGarbage);
    addTrial("kill", "SIGKILL in the middle of saving", "--times", 200, runKills);
    addTrial("full-disk", "Saving with too little room", "--times", 100, runFullDisk);
    addTrial("memory", "Every picture, again and again", "--rounds", 10, runMemory);
    parser.add_subcommand("serve", "Serves the toddler's downloads to a replay, until its input ends")->callback(serve);

    CLI11_PARSE(parser, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    logError(error.what());
    return EXIT_FAILURE;
}
