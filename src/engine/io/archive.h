#pragma once

#include <map>
#include <string>

#include "engine/core/files.h"

namespace crayons {

/// The files of a zip archive, by their names in it.
using Archive = std::map<std::string, Bytes>;

/// Unpacks in memory. Throws if the archive is damaged or would unpack to more than kMaxFileBytes.
Archive unzip(ByteView bytes);

}  // namespace crayons
