#pragma once

#include "support/test_app.h"

namespace crayons {

/// The tiles of the open parent gate, sorted as a grown-up would after reading its question.
struct GateTiles {
    /// What the names of the pictures asked for begin with.
    std::string category;
    Texts right, wrong;
};
GateTiles readGate(const TestApp& app);

/// Answers the open parent gate by real taps.
void passGate(TestApp& app);

}  // namespace crayons
