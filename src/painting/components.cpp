/*
 * Enters the component classes of the painting screens in the registry, one call for each, with
 * the class name given as a string.
 */
#include "painting/components.h"

#include "painting/colouring/item_color.h"
#include "painting/colouring/item_move.h"
#include "painting/colouring/panel_chuo.h"
#include "painting/colouring/panel_color_down.h"
#include "painting/colouring/panel_draw.h"
#include "painting/free/panel_color_down_free.h"
#include "painting/free/panel_free_draw.h"
#include "painting/free/panel_select_line.h"

namespace crayons {

// A new component needs its header above and a line here. The string is independent of the C++
// identifier, so renaming a class leaves its registered name as it was.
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
