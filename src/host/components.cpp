/*
 * Ties each host component type to the text under which the registry knows it, here the same as
 * its class name.
 */
#include "host/components.h"

#include "host/host_overlay.h"
#include "host/host_panel.h"
#include "host/host_toast.h"
#include "host/parents_center.h"

namespace crayons {

void addHostComponents(Registry& registry) {
    registry.add<HostOverlay>("HostOverlay");
    registry.add<HostPanel>("HostPanel");
    registry.add<HostToast>("HostToast");
    registry.add<ParentsCenter>("ParentsCenter");
}

}  // namespace crayons
