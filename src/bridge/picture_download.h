#pragma once

#include <optional>

#include "engine/motion/routine.h"
#include "engine/render/texture.h"

namespace crayons {

/// Fetches an advertiser's picture over http or https. `done` hears it in a later frame, or nothing if it is unusable.
Routine downloadPicture(std::string address, std::function<void(std::optional<SpriteFrame>)> done);

}  // namespace crayons
