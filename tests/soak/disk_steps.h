#pragma once

#include "engine/core/files.h"
#include "soak/child_process.h"

namespace crayons {

/// Lets a child process go on one change on disk at a time. The system itself stops the child, before the call that
/// made the change returns, so even a moment that lasts microseconds can be caught on a busy machine.
class DiskSteps {
public:
    /// Waits for the child's pause(). Only changes under `folder` count.
    DiskSteps(ChildProcess& child, Path folder);
    DiskSteps(const DiskSteps&) = delete;
    DiskSteps& operator=(const DiskSteps&) = delete;
    ~DiskSteps();

    /// Runs the child up to its next creation, truncation, write or renaming. False if it has ended instead.
    bool next() const;

private:
    ChildProcess& child_;
    Path folder_;
    int watch_ = -1;
};

}  // namespace crayons
