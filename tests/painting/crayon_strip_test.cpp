/*
 * Checks the row of crayons that the colouring and the free-drawing screens share: which crayon
 * stands up, which colours it sends and how far it scrolls. Strip finds the panel in the open
 * scene and records the colours raised as events, so a test can compare what was tapped with what
 * the painting side was told. The strip is moved by raising the zoom events, by calling it
 * directly or by sending its node a message. Crayons need a moment to settle, which standing()
 * waits for.
 */
#include "painting/common/crayon_strip.h"

#include "bridge/ad_control.h"
#include "engine/render/sprite.h"
#include "engine/widgets/scroll_area.h"
#include "foundation/lock_screen.h"
#include "painting/colouring_app.h"
#include "painting/free_drawing.h"

namespace crayons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// Watches the strip of the scene that is open.
struct Strip {
    // The scene must be open already, as the members look up the panel. The listener keeps a
    // pointer to this object, so a Strip has to stay where it was made.
    explicit Strip(TestApp& app) : app(app) {
        engine().events.listen<Color>(events::kColor, app, [this](const Color& color) { sent.push_back(color); });
    }

    Node& crayon(int i) const { return app.object("content/button" + std::to_string(i)); }
    Color colorOf(int i) const { return crayon(i).get<Sprite>().color; }
    /// Once they have come to rest.
    std::vector<int> standing() const {
        // Waits first, so calling it moves the app's time on by 0.6 seconds.
        app.wait(0.6);
        std::vector<int> found;
        for (int i = 0; i < std::ssize(defaults); ++i) {
            if (crayon(i).position.y > 0) found.push_back(i);
        }
        return found;
    }

    // The order of the members counts: node is found through app, and defaults through node.
    TestApp& app;
    Node& node = app.object("panel_downPen");
    const std::vector<Color>& defaults = node.get<PanelPenColor>().GetColor();
    std::vector<Color> sent;
};

TEST(CrayonStrip, ComesUpWithAPartsColoursFirstAndParksAgain) {
    TestApp app;
    app.openPicture(12);
    Strip strip(app);
    EXPECT_FALSE(app.canTap("button2"));

    engine().events.raise(events::kItemToScale, std::vector{kRed, kGreen, kBlue});
    EXPECT_THAT(strip.standing(), ElementsAre(7));
    // The part's three colours take places 0 to 2 and push the usual ones along, so crayon 3 has
    // the first default.
    EXPECT_EQ(strip.colorOf(3), strip.defaults[0]);
    app.tap("button2");
    // Raising the strip sends the colour of the selected crayon, 7 - 3 = 4 among the defaults; the
    // tap then sends the part's third colour.
    EXPECT_THAT(strip.sent, ElementsAre(strip.defaults[4], kBlue));

    // While it is still sliding away, taps already count for nothing.
    const Vec2 first = *tapPoint(strip.crayon(0));
    engine().events.raise(events::kItemToNormal);
    app.tapAt(first);
    EXPECT_THAT(strip.standing(), ElementsAre(2));
    EXPECT_FALSE(app.canTap("button2"));
}

TEST(CrayonStrip, ATapPicksACrayonOnceAndADragOnlyScrolls) {
    FreeDrawing app;
    Strip strip(app);
    // Crayon 7 is selected already, so tapping it sends nothing.
    app.tap("button7");
    EXPECT_THAT(strip.sent, IsEmpty());

    app.tap("button0");
    app.tap("button0");
    EXPECT_THAT(strip.standing(), ElementsAre(0));
    EXPECT_TRUE(strip.crayon(0).find("face/star")->active());

    const Vec2 point = *tapPoint(strip.crayon(5));
    app.drag(point, point - Vec2{200, 0});
    // One white for two taps on crayon 0, and nothing for the drag that began on crayon 5.
    EXPECT_THAT(strip.sent, ElementsAre(kWhite));
    EXPECT_FALSE(app.canTap("button0"));
    EXPECT_TRUE(app.isBlank());
}

TEST(CrayonStrip, ATapOnAPopupOrUnderTheLockPicksNoCrayonBeneath) {
    ColouringApp app;
    app.zoomIn(4);
    Strip strip(app);
    // The strip measures a release against its last press, so the press that is covered later comes first.
    const Vec2 third = *tapPoint(strip.crayon(3));
    app.tapAt(third);
    // Zooming out and in again puts the selection back to crayon 7, so a tap that slipped through
    // would show.
    app.zoomOut();
    app.zoomIn(4);
    strip.sent.clear();

    LockScreen::getInstance().lockAll();
    app.tapAt(third);
    LockScreen::getInstance().unlockAll();
    EXPECT_THAT(strip.sent, IsEmpty());
    ads().PanelRestShowCallBack.raise("xiuxi", "");
    app.wait(0.5);
    app.tapAt(third);
    EXPECT_THAT(strip.sent, IsEmpty());
    EXPECT_THAT(strip.standing(), ElementsAre(7));
}

TEST(CrayonStrip, KeepsItsSelectionThroughTheHintAndToolsWithoutColour) {
    FreeDrawing app;
    Strip strip(app);
    // Two colours of the part's own occupy places 0 and 1, while crayon 7 stays selected.
    strip.node.get<CrayonStrip>().onUp({kRed, kGreen});

    // A tool without colour lays every crayon down but keeps the selection in mind.
    strip.node.send("onPenAct", false);
    EXPECT_THAT(strip.standing(), IsEmpty());
    strip.node.send("onNormal", true);
    // During the hint the part's own colours stand up instead of the selected crayon.
    EXPECT_THAT(strip.standing(), ElementsAre(0, 1));
    strip.node.send("onNormal", false);
    EXPECT_THAT(strip.standing(), ElementsAre(7));

    // A crayon picked meanwhile replaces the one that was put aside.
    strip.node.send("onNormal", true);
    app.tap("button1");
    strip.node.send("onPenAct", true);
    EXPECT_THAT(strip.standing(), ElementsAre(1));
}

TEST(CrayonStrip, ScrollsJustFarEnoughForItsLastCrayonOnEveryScreen) {
    for (const Launch& setup : {Launch{k4By3},
                                {k3By2},
                                {k16By9},
                                {k21By9},
                                {.size = k21By9, .cutout = {90, 0}},
                                {.size = k4By3, .cutout = {60, 60}},
                                {.cutout = {0, 90}}}) {
        for (const bool colouring : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << setup.size.x << " cut-out " << setup.cutout.x << " colouring " << colouring);
            TestApp app(setup);
            colouring ? app.openPicture(12) : app.open("colorFree");
            Strip strip(app);
            // Without colours of a part nothing is pushed along, so crayon 29 keeps the last
            // default colour.
            engine().events.raise(events::kItemToScale, std::vector<Color>{});
            app.wait(0.6);

            const Vec2 size = setup.size;
            // Six long drags along the bottom edge, more than enough to reach the end; the wait
            // lets the strip come to rest.
            for (int i = 0; i < 6; ++i) app.drag({size.x * 0.7f, size.y - 30}, {100, size.y - 30});
            app.wait(1.5);
            const Rect face = *screenRect(strip.crayon(29).child("eyes"));
            // Scrolling too far would leave the last crayon in the left three quarters, too little
            // would hide it behind the right cut-out.
            EXPECT_GT(face.max.x, size.x * 0.75f);
            EXPECT_LT(face.max.x, size.x - setup.cutout.y);
            // Taps the very edge of the face, so the crayon must be within reach over its full
            // width there.
            app.tapAt({face.max.x, face.center().y});
            EXPECT_EQ(strip.sent.back(), strip.defaults.back());
            // At most 4 pixels of the face may hang below the screen.
            EXPECT_LE(face.max.y, size.y + 4);
        }
    }
}

}  // namespace
}  // namespace crayons
