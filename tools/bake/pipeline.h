#pragma once

#include <string>
#include <vector>

#include "engine/core/files.h"

namespace crayons {

struct BakeSettings {
    Path content;
    Path data;
    /// The file that remembers from one bake to the next what each source was and what came of it.
    Path ledger;
    std::string soundKey;
    /// Whatever tells this build of the baker from others. When it changes, everything is baked again.
    std::string version;
};

struct BakeReport {
    /// The sources that were not up to date.
    std::vector<std::string> baked;
    std::vector<std::string> errors;
};

/// Brings the data folder up to date: bakes the sources that have changed, side by side, and removes what no source
/// gives any more. A bad source does not stop the others, and is tried again next time.
BakeReport bakeContent(const BakeSettings& settings);

/// A short text that changes when the bytes do.
std::string fingerprint(ByteView bytes);

}  // namespace crayons
