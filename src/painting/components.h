/*
 * Declares the one call that registers the painting screens' components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace crayons {

void addPaintingComponents(Registry& registry);

}  // namespace crayons
