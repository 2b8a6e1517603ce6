#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "drive/temp_folder.h"

namespace crayons {

/// A program that runs beside the test, and is ended with this object at the latest.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// None while it runs. Death by a signal counts as 128 plus its number.
    std::optional<int> exitStatus();
    /// What it has written so far, to either stream.
    std::string output() const { return std::string(asText(readFile(log_))); }

private:
    TempFolder folder_;
    Path log_ = folder_.path() / "output";
    pid_t id_ = 0;
    std::optional<int> exitStatus_;
};

}  // namespace crayons
