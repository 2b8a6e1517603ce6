/*
 * Declares the call that adds the bridge's components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace crayons {

void addBridgeComponents(Registry& registry);

}  // namespace crayons
