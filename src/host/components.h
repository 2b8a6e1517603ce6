/*
 * Declares the call that enters the host's components in a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace crayons {

void addHostComponents(Registry& registry);

}  // namespace crayons
