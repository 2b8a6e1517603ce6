/*
 * Reads a part's number from its name and collects its lines, stopping at the first number without
 * a node.
 */
#include "painting/colouring/part.h"

#include "engine/core/text.h"

namespace crayons {

// The literal's size includes its terminating zero, so 5 - 1 = 4 characters are skipped.
int partNumber(std::string_view partName) { return parseInt(partName.substr(std::size("item") - 1)).value(); }

std::vector<Ref<Node>> linesOf(const Node& part) {
    std::vector<Ref<Node>> lines;
    while (Node* line = part.findDescendant("line" + std::to_string(lines.size() + 1))) lines.emplace_back(line);
    return lines;
}

}  // namespace crayons
