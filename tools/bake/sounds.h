#pragma once

#include "bake/baked.h"

namespace crayons {

/// Renders a .abc tune or a .sox effect (docs/scenes.md) as mono Ogg Vorbis.
Bytes renderSound(const Path& source);

/// Renders sounds into a zip file of sounds/NAME.ogg, scrambled with the key.
Bytes renderSoundBank(const std::vector<Path>& sources, std::string_view key);

}  // namespace crayons
