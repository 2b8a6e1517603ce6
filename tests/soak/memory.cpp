#include <iostream>

#include <malloc.h>
#include <unistd.h>

#include "foundation/exchange.h"
#include "soak/errands.h"
#include "soak/trials.h"

namespace crayons {
namespace {

constexpr double kMebibyte = 1 << 20;
/// By the end of this round the caches of the font and of the graphics driver are full.
constexpr int kWarmRound = 2;

/// In MiB.
struct Footprint {
    /// What is allocated and not freed, which shows even a small leak.
    double heap = 0;
    double resident = 0;

    static Footprint now() {
        const auto heap = ::mallinfo2();
        double total = 0, pages = 0;
        std::ifstream("/proc/self/statm") >> total >> pages;
        return {static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte, pages * ::getpagesize() / kMebibyte};
    }
};

/// The resident size also holds whatever free memory the allocator happens to keep.
constexpr Footprint kMostGrowth{.heap = 1, .resident = 32};

void look(Player& player) {
    player.driver().drawFrames = true;
    player.wait(0.1);
    player.driver().drawFrames = false;
}

}  // namespace

void runMemory(std::uint32_t seed, int rounds) {
    Dice dice(seed);
    const TempFolder data;
    Player player({"--host desktop --rest-minutes 0", data.path()});
    Footprint warm;
    for (int round = 1; round <= rounds; ++round) {
        for (int picture = 1; picture <= kPictureCount; ++picture) {
            goToPicture(player, dice, picture);
            look(player);
            paintSomething(player, dice);
            look(player);
        }
        goToMenu(player, dice);
        look(player);

        const Footprint now = Footprint::now();
        std::cout << "round " << round << ": heap " << now.heap << " MiB, resident " << now.resident << " MiB"
                  << std::endl;
        if (round <= kWarmRound) warm = now;
        if (now.heap > warm.heap + kMostGrowth.heap || now.resident > warm.resident + kMostGrowth.resident)
            throw std::runtime_error("memory grows");
    }
}

}  // namespace crayons
