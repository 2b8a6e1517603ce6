#include "painting/components.h"

#include "painting/crayon_strip.h"

namespace crayons {

void addPaintingComponents(Registry& registry) {
    registry.add<PanelPenColor>("PanelPenColor");
    registry.add<PanelColorDown>("PanelColorDown");
    registry.add<PanelColorDownFree>("PanelColorDownFree");
}

}  // namespace crayons
