#pragma once

#include <string>
#include <vector>

#include "engine/core/files.h"

namespace crayons {

/// Writes a file and the folders above it, without waiting for the disk: whatever is baked can be baked again.
void store(const Path& path, ByteView bytes);

/// A temporary folder for other programs to work in. It is removed with all it holds.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    Path operator/(const Path& name) const { return folder_ / name; }

    /// Runs a program, without a shell, and returns all that it printed. Throws that text if the program fails.
    std::string run(std::vector<std::string> command) const;

private:
    Path folder_;
};

}  // namespace crayons
