/*
 * Declares the call that enters the online components in a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace crayons {

void addOnlineComponents(Registry& registry);

}  // namespace crayons
