/*
 * Declares the one call that fills a registry with picture controllers.
 */
#pragma once

#include "engine/scene/registry.h"

namespace crayons {

void addPictureComponents(Registry& registry);

}  // namespace crayons
