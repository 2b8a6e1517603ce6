/*
 * Registers the bridge's component type with a registry under its name.
 */
#include "bridge/components.h"

#include "bridge/ad_control_interface.h"

namespace crayons {

void addBridgeComponents(Registry& registry) { registry.add<ADControlInterface>("ADControlInterface"); }

}  // namespace crayons
