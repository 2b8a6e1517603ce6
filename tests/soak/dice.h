/*
 * Builds yes-or-no draws, indexes, points and picks on range(), whose whole-number form includes
 * both ends.
 */
#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace crayons {

/// A trial's own seeded draws, apart from the app's.
class Dice : public Random {
public:
    using Random::Random;

    // With 4, one of the draws 1 to 4 counts; with 1, the answer is always true.
    bool oneIn(int times) { return range(1, times) == 1; }
    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) { return range(0, static_cast<int>(count) - 1); }
    Vec2 within(const Rect& box) { return glm::round(Vec2{range(box.min.x, box.max.x), range(box.min.y, box.max.y)}); }

    // The choices must not be empty, as below(0) would ask for 0 to -1.
    template <class Range>
    auto pick(const Range& choices) {
        return *std::next(std::begin(choices), static_cast<std::ptrdiff_t>(below(std::size(choices))));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }
};

}  // namespace crayons
