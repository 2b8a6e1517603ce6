/*
 * Registers the foundation's components under the names that scene data uses.
 */
#pragma once

#include "engine/scene/registry.h"

namespace crayons {

void addFoundationComponents(Registry& registry);

}  // namespace crayons
