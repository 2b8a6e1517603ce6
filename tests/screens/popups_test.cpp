/*
 * Instantiates each listed popup template in turn and runs a frame after each, while the earlier
 * ones stay up.
 */
#include "screens/popup_fixture.h"

namespace crayons {
namespace {

TEST(Popups, EveryTemplateLoads) {
    PopupApp app;
    for (const char* name :
         {"PanelExit", "PanelLoading", "PanelParent", "PanelUpload", "PanelVideo", "PanelWX", "PanelWxGames"}) {
        instantiate(engine().assets.objectTemplate(name));
        app.frame();
    }
}

}  // namespace
}  // namespace crayons
