#include "painting/components.h"

#include "painting/crayon_strip.h"
#include "painting/item_color.h"
#include "painting/item_move.h"
#include "painting/panel_chuo.h"
#include "painting/panel_draw.h"
#include "painting/panel_free_draw.h"
#include "painting/panel_select_line.h"

namespace crayons {

void addPaintingComponents(Registry& registry) {
    registry.add<PanelDraw>("PanelDraw");
    registry.add<PanelChuo>("PanelChuo");
    registry.add<ItemColor>("ItemColor");
    registry.add<ItemMove>("ItemMove");
    registry.add<PanelPenColor>("PanelPenColor");
    registry.add<PanelColorDown>("PanelColorDown");
    registry.add<PanelColorDownFree>("PanelColorDownFree");
    registry.add<PanelFreeDraw>("PanelFreeDraw");
    registry.add<PanelSelectLine>("PanelSelectLine");
    registry.add<ItemFreeScale>("ItemFreeScale");
}

}  // namespace crayons
