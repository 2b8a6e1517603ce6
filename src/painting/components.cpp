#include "painting/components.h"

#include "painting/crayon_strip.h"
#include "painting/item_color.h"
#include "painting/item_move.h"
#include "painting/panel_chuo.h"
#include "painting/panel_draw.h"

namespace crayons {

void addPaintingComponents(Registry& registry) {
    registry.add<PanelDraw>("PanelDraw");
    registry.add<PanelChuo>("PanelChuo");
    registry.add<ItemColor>("ItemColor");
    registry.add<ItemMove>("ItemMove");
    registry.add<PanelPenColor>("PanelPenColor");
    registry.add<PanelColorDown>("PanelColorDown");
    registry.add<PanelColorDownFree>("PanelColorDownFree");
}

}  // namespace crayons
