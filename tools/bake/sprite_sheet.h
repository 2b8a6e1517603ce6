#pragma once

#include "bake/baked.h"

namespace crayons {

/// Renders every sprite of a contact sheet (docs/scenes.md).
Baked bakeSpriteSheet(const Path& source);

}  // namespace crayons
