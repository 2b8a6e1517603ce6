#pragma once

#include <string>

#include "drive/driver.h"

namespace crayons {

/// Carries out one line of docs/drive.md's protocol and gives its one line of JSON.
std::string answerCommand(Driver& driver, const std::string& line);

}  // namespace crayons
