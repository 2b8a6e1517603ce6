#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// A picture is coloured part by part ("item" and a number), and a part line by line ("line" and a number).

namespace crayons {

/// 7 for "item7". Throws for a name without a number.
int partNumber(std::string_view partName);

/// The lines of a part, "line1" first. They may lie at any depth, under the limbs that move them.
std::vector<Ref<Node>> linesOf(const Node& part);

}  // namespace crayons
