#pragma once

#include <cstdint>
#include <random>

namespace crayons {

/// A seeded source of uniform draws. Both bounds are included.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    int range(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
    float range(float low, float high) {
        constexpr int kSteps = 1 << 24;
        return low + (high - low) * (static_cast<float>(range(0, kSteps)) / kSteps);
    }

private:
    std::mt19937 generator_;
};

}  // namespace crayons
