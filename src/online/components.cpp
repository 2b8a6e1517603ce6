/*
 * Registers the Tile component under the name "Tile".
 */
#include "online/components.h"

#include "online/tile.h"

namespace crayons {

void addOnlineComponents(Registry& registry) { registry.add<Tile>("Tile"); }

}  // namespace crayons
