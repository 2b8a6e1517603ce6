#pragma once

#include "engine/scene/node.h"

namespace crayons {

/// On screens of 3:2 or longer, gives a 16:9 background the screen's width.
void stretchToScreen(Node& background);

}  // namespace crayons
