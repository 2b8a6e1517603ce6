/*
 * Measures each popup on three screen shapes. check builds a popup, gives it its arguments if
 * there are any, and passes it to expectFitsAndBlocks, which waits a second, compares the
 * rectangles with the screen, casts rays through the whole screen and then destroys the popup, so
 * that the next one is measured alone.
 */
#include "engine/input/box_collider.h"
#include "engine/widgets/touch_button.h"
#include "popups/popup_app.h"
#include "screens/popups/panel_exit.h"
#include "screens/popups/panel_loading.h"
#include "screens/popups/panel_menu_push.h"
#include "screens/popups/panel_parent.h"
#include "screens/popups/panel_upload.h"
#include "screens/popups/panel_video.h"
#include "screens/popups/panel_wx.h"
#include "screens/popups/panel_wx_games.h"

namespace crayons {
namespace {

// Looks up through the parents, since a mask on an ancestor crops a node too. Such a node may
// reach past the screen without being seen there.
bool isCropped(const Node& node) { return node.tryGet<Mask>() || (node.parent() && isCropped(*node.parent())); }

/// Checks a popup that has been opened, and removes it.
void expectFitsAndBlocks(PopupApp& app, const Component& popup) {
    SCOPED_TRACE(popup.node().name + " in " + app.scene());
    app.wait(1);
    const Vec2 screen = engine().screen.size();
    forEachNode(popup.node(), [&](const Node& node) {
        const auto box = screenRect(node);
        if (!box || !node.activeInTree() || node.name == "blocker" || isCropped(node)) return;
        EXPECT_TRUE(Rect({0, 0}, screen).contains(box->min) && Rect({0, 0}, screen).contains(box->max)) << node.path();
        if (!node.tryGet<TouchButton>()) return;
        EXPECT_TRUE(tapPoint(node)) << node.path();
        // The shorter side of a button must be at least a tenth of the screen's height, such as 72
        // on a screen 720 high.
        EXPECT_GE(std::min(box->size().x, box->size().y), screen.y / 10) << node.path();
    });
    for (float x = 1; x < screen.x; x += 40) {
        for (float y = 1; y < screen.y; y += 40) {
            // A ray that hits nothing, or something outside the popup, means that a touch there
            // could reach the screen behind it.
            const Node* hit = raycast({x, y});
            ASSERT_TRUE(hit && hit->isWithin(popup.node())) << x << ", " << y;
        }
    }
    popup.node().destroyNow();
}

template <class P, class... Arguments>
void check(PopupApp& app, const std::string& name, const Arguments&... arguments) {
    P& popup = app.make<P>(name);
    if constexpr (sizeof...(arguments) > 0) popup.initDelegate(arguments...);
    expectFitsAndBlocks(app, popup);
}

TEST(PopupLayout, EveryPopupFitsAndBlocksEveryScreenUnderItsCameras) {
    for (const IVec2 size : {k4By3, k16By9, k21By9}) {
        SCOPED_TRACE(size.x);
        PopupApp app({.size = size});
        const auto checkThoseThatScale = [&] {
            check<PanelExit>(app, "PanelExit", "fanhui", app.recorder());
            check<PanelParent>(app, "PanelParent", app.recorder());
            check<PanelUpload>(app, "PanelUpload", "work.jpg", "color", app.recorder());
            check<PanelVideo>(app, "PanelVideo", app.recorder());
            check<PanelWxGames>(app, "PanelWxGames", app.recorder());
        };
        check<PanelLoading>(app, "PanelLoading");
        check<PanelMenuPush>(app, "PanelMenuPush");
        check<PanelWX>(app, "PanelWX");
        checkThoseThatScale();
        // A picture's scene has other cameras than the empty one, so these five popups are
        // measured again there.
        app.openPicture(12);
        checkThoseThatScale();
    }
}

}  // namespace
}  // namespace crayons
