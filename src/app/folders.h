#pragma once

#include "engine/core/files.h"

namespace crayons {

/// The read-only data folder: beside the program in a build tree, under share/ once installed. Throws if neither is.
Path findAssetFolder();

/// The user's persistent data folder, by the XDG convention.
Path defaultDataFolder();

}  // namespace crayons
