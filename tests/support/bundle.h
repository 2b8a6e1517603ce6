#pragma once

#include "engine/io/archive.h"

namespace crayons {

/// Packs files into a compressed bundle.
Bytes bundleOf(const Archive& files);

}  // namespace crayons
