#include <set>

#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "popups/popup_app.h"
#include "screens/popups/panel_parent.h"

namespace crayons {
namespace {

class ParentGate : public testing::Test {
protected:
    ParentGate() { app.make<PanelParent>("PanelParent").initDelegate(app.recorder()); }

    /// The tiles, sorted as a parent would after reading the question.
    struct Deal {
        std::string category;
        Texts right, wrong;
        std::set<std::string> pictures;
    };
    Deal read() const {
        const std::map<std::string, std::string> words{
            {"p_an", "动物"}, {"p_cl", "衣服"}, {"p_dr", "饮料"}, {"p_fr", "水果"}, {"p_vg", "蔬菜"}};
        Deal deal;
        for (const auto& [key, word] : words) {
            if (app.object("up/title").get<Text>().text == "请选择下图中所有的<color=#FF615B>" + word + "</color>")
                deal.category = key;
        }
        for (int i = 1; i <= 6; ++i) {
            const std::string tile = "lines/bg" + std::to_string(i);
            const std::string& picture = app.object(tile).get<Sprite>().frame.name;
            (picture.starts_with(deal.category) ? deal.right : deal.wrong).push_back(tile);
            deal.pictures.insert(picture);
        }
        return deal;
    }

    PopupApp app;
};

TEST_F(ParentGate, PassesOnlyWhenExactlyTheRightTilesAreMarked) {
    const Deal deal = read();
    for (const Texts& tiles : {deal.wrong, deal.right}) {
        for (const std::string& tile : tiles) app.tap(tile);
    }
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
    for (int i = 0; i < 60; ++i) {
        app.tap("lines/bg6");
        app.tap("buttonReflesh");
        ASSERT_FALSE(app.shown("flag"));
        const Deal deal = read();
        ASSERT_EQ(deal.pictures.size(), 6u);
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
