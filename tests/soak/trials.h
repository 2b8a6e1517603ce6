#pragma once

#include <cstdint>

// The trials of docs/soak.md. Each prints what it reached, and throws at the first failure.

namespace crayons {

struct ToddlerOptions {
    long actions = 1'000'000;
    /// How many games run side by side.
    int jobs = 1;
    /// One game in so many draws every frame; 0 for none.
    int drawEvery = 0;
};

/// Games of random actions. The game with seed N is always the same, and the first has `seed`.
void runToddler(std::uint32_t seed, const ToddlerOptions& options);
/// Damaged works, settings, downloads, bundles and host messages. Rounds are seeded like games.
void runGarbage(std::uint32_t seed, int rounds);
/// SIGKILL in the middle of saving.
void runKills(std::uint32_t seed, int times);
/// Saving while no file may grow beyond a random size.
void runFullDisk(std::uint32_t seed, int times);
/// Opens, paints in and leaves every picture, round after round.
void runMemory(std::uint32_t seed, int rounds);

}  // namespace crayons
