/*
 * Enters the component types of the screens in a registry, each under a string name. It holds no
 * state of its own and only fills the registry it is given.
 */
#include "screens/components.h"

#include "screens/gallery/panel_home.h"
#include "screens/gallery/scroll_marker.h"
#include "screens/menu/menu_stage.h"
#include "screens/menu/panel_menu.h"
#include "screens/motion.h"
#include "screens/popups/panel_exit.h"
#include "screens/popups/panel_loading.h"
#include "screens/popups/panel_menu_push.h"
#include "screens/popups/panel_parent.h"
#include "screens/popups/panel_upload.h"
#include "screens/popups/panel_video.h"
#include "screens/popups/panel_wx.h"
#include "screens/popups/panel_wx_games.h"
#include "screens/works/panel_select_rep.h"
#include "screens/works/work_slot.h"

namespace crayons {

// The name is written out apart from the type, so renaming a class does not change the name it is
// registered under. A new component needs its header above and a line here. NativeAdSlot and PopIn
// have no header of their own name in the list and come in through one of the others.
void addScreenComponents(Registry& registry) {
    registry.add<MenuStage>("MenuStage");
    registry.add<Motion>("Motion");
    registry.add<NativeAdSlot>("NativeAdSlot");
    registry.add<PanelExit>("PanelExit");
    registry.add<PanelHome>("PanelHome");
    registry.add<PanelLoading>("PanelLoading");
    registry.add<PanelMenu>("PanelMenu");
    registry.add<PanelMenuPush>("PanelMenuPush");
    registry.add<PanelParent>("PanelParent");
    registry.add<PanelSelectRep>("PanelSelectRep");
    registry.add<PanelUpload>("PanelUpload");
    registry.add<PanelVideo>("PanelVideo");
    registry.add<PanelWX>("PanelWX");
    registry.add<PanelWxGames>("PanelWxGames");
    registry.add<PopIn>("PopIn");
    registry.add<ScrollMarker>("ScrollMarker");
    registry.add<WorkSlot>("WorkSlot");
}

}  // namespace crayons
