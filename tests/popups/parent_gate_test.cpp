/*
 * Plays the gate that asks for the tiles of one category among six pictures. The fixture opens the
 * gate, readGate tells which tiles of the present deal are right and wrong, and the tests tap
 * them. A refresh deals anew, so readGate has to be called again after each one.
 */
#include <set>

#include "engine/render/sprite.h"
#include "popups/popup_app.h"
#include "screens/popups/panel_parent.h"
#include "support/gate.h"

namespace crayons {
namespace {

class ParentGate : public testing::Test {
protected:
    ParentGate() { app.make<PanelParent>("PanelParent").initDelegate(app.recorder()); }

    std::set<std::string> pictures() const {
        std::set<std::string> names;
        for (int i = 1; i <= 6; ++i) names.insert(app.object("lines/bg" + std::to_string(i)).get<Sprite>().frame.name);
        return names;
    }

    PopupApp app;
};

TEST_F(ParentGate, PassesOnlyWhenExactlyTheRightTilesAreMarked) {
    const GateTiles deal = readGate(app);
    // Marks all the right tiles, but the wrong ones as well, so the gate must not open yet.
    for (const Texts& tiles : {deal.wrong, deal.right}) {
        for (const std::string& tile : tiles) app.tap(tile);
    }
    // A second tap takes a mark away. The result stays empty until the last wrong mark has gone.
    for (const std::string& tile : deal.wrong) {
        EXPECT_THAT(app.results, testing::IsEmpty());
        app.tap(tile);
    }
    EXPECT_EQ(app.results, Texts{"sure"});
    EXPECT_EQ(app.callsOf("Statistics"), (Calls{{"ParentVer", "start"}, {"ParentVer", "success"}}));
    EXPECT_TRUE(app.screenHasBackKey());
}

TEST_F(ParentGate, RefreshClearsTheMarksAndDealsEveryKindOfQuestion) {
    std::set<std::string> categories, rightPlaces;
    std::set<std::size_t> rightCounts;
    // If the five categories come up equally often, sixty deals miss a given one with a chance of
    // 0.8 to the 60th, below two in a million.
    for (int i = 0; i < 60; ++i) {
        app.tap("lines/bg6");
        app.tap("buttonReflesh");
        ASSERT_FALSE(app.shown("flag"));
        const GateTiles deal = readGate(app);
        // The names are gathered in a set, so six of them means that no picture was dealt twice.
        ASSERT_EQ(pictures().size(), 6u);
        categories.insert(deal.category);
        rightCounts.insert(deal.right.size());
        rightPlaces.insert(deal.right.begin(), deal.right.end());
    }
    EXPECT_EQ(categories.size(), 5u);
    EXPECT_EQ(rightPlaces.size(), 6u);
    EXPECT_THAT(rightCounts, testing::ElementsAre(2, 3));

    app.back();
    EXPECT_EQ(app.results, Texts{"quit"});
    EXPECT_EQ(app.callsOf("Statistics"), (Calls{{"ParentVer", "start"}}));
}

}  // namespace
}  // namespace crayons
