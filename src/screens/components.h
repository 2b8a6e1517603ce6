/*
 * Declares the call that registers the screens' component types.
 */
#pragma once

#include "engine/scene/registry.h"

namespace crayons {

void addScreenComponents(Registry& registry);

}  // namespace crayons
