/*
 * Asks a random picture question and judges the answer after every tap. loadItem() picks a
 * category, keeps its key in Head_, writes its word into the title and hands shuffled sprite names
 * to the tiles. A tap flips the tile's "flag" child, and calc() then compares the flags with the
 * sprite names. Both are read from the scene nodes, so no separate record of marks or right
 * answers has to be kept in step.
 */
#include "screens/popups/panel_parent.h"

#include <array>

#include "bridge/android_control.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "foundation/audio_manager.h"

namespace crayons {
namespace {

struct Category {
    const char* key;
    const char* word;
};
// A sprite is named by its key and a number from 1 to 5, such as "p_an3". calc() goes by the
// beginning of the name, so no key may begin with another key.
constexpr auto kCategories =
    std::to_array<Category>({{"p_an", "动物"}, {"p_cl", "衣服"}, {"p_dr", "饮料"}, {"p_fr", "水果"}, {"p_vg", "蔬菜"}});
constexpr int kSpritesPerCategory = 5;
constexpr int kTileCount = 6;
constexpr int kLeastRight = 2;
constexpr int kMostRight = 3;
/// The longer side of a tile's picture, in world units.
constexpr float kTileSide = 1.44f;

using Names = std::vector<std::string>;

// The count must be at least 1, since the highest position is count - 1.
int randomPosition(std::size_t count) { return randomRange(0, static_cast<int>(count) - 1); }

// Draws without putting back, which keeps the dealt names different. The pool must hold at least
// `count` names: here 5 right ones for at most 3 draws, and 20 wrong ones for at most 4.
void drawInto(Names& deal, Names pool, int count) {
    for (int i = 0; i < count; ++i) {
        const auto drawn = pool.begin() + randomPosition(pool.size());
        deal.push_back(std::move(*drawn));
        pool.erase(drawn);
    }
}

Names RandomSort(const Names& names) {
    Names shuffled;
    // Each name goes into a random gap of those before it. The + 1 admits the place at the end,
    // and gives the first name its single position, 0.
    for (const std::string& name : names) shuffled.insert(shuffled.begin() + randomPosition(shuffled.size() + 1), name);
    return shuffled;
}

/// Two or three sprites of the category among others, all different, in random order.
Names dealTiles(const Category& asked) {
    Names right, wrong, deal;
    for (const Category& category : kCategories) {
        // Addresses are compared, so `asked` has to refer to an element of kCategories. With a
        // copy, the pool of right names would stay empty.
        Names& pool = &category == &asked ? right : wrong;
        for (int i = 1; i <= kSpritesPerCategory; ++i) pool.push_back(category.key + std::to_string(i));
    }
    const int rightCount = randomRange(kLeastRight, kMostRight);
    drawInto(deal, std::move(right), rightCount);
    drawInto(deal, std::move(wrong), kTileCount - rightCount);
    return RandomSort(deal);
}

}  // namespace

PanelParent::PanelParent() {
    expose("onButtonClose", &PanelParent::onButtonClose);
    expose("onButtonReflesh", &PanelParent::onButtonReflesh);
    expose("onButtonBG", &PanelParent::onButtonBG);
}

void PanelParent::initDelegate(panelClose cb) {
    AndroidControl::Statistics("ParentVer", "start");
    fitScale(1);
    PanelCloseCallBack = std::move(cb);
    loadItem();
}

void PanelParent::onButtonClose() {
    audio().playButton();
    report("quit");
}

void PanelParent::onButtonReflesh() {
    audio().playButton();
    // The flags belong to the tiles and not to the pictures, so a mark left on would count for the
    // next picture.
    for (const Node* tile : tiles()) tile->child("flag").setActive(false);
    loadItem();
}

void PanelParent::onButtonBG(Node& tile) {
    audio().playButton();
    Node& flag = tile.child("flag");
    flag.setActive(!flag.active());
    if (!calc()) return;
    AndroidControl::Statistics("ParentVer", "success");
    report("sure");
}

void PanelParent::loadItem() {
    const Category& asked = kCategories[randomPosition(kCategories.size())];
    Head_ = asked.key;
    node().child("up/title").get<Text>().text =
        std::string("请选择下图中所有的<color=#FF615B>") + asked.word + "</color>";

    const Names deal = dealTiles(asked);
    auto name = deal.begin();
    for (const Node* tile : tiles()) {
        auto& sprite = tile->get<Sprite>();
        sprite.setSprite(*name++);
        // Scaling by the longer side keeps the proportions: a frame of 2.88 by 1.44 gets 0.5 both
        // ways. The frame is that of the sprite just set.
        sprite.scale = Vec2(kTileSide / std::max(sprite.frame.size.x, sprite.frame.size.y));
    }
}

bool PanelParent::calc() const {
    // A tile agrees if it is marked and right, or unmarked and wrong. One mark too many therefore
    // fails just as a missing one does.
    return std::ranges::all_of(tiles(), [this](const Node* tile) {
        return tile->child("flag").active() == tile->get<Sprite>().frame.name.starts_with(Head_);
    });
}

std::vector<Node*> PanelParent::tiles() const {
    std::vector<Node*> found;
    for (int i = 1; i <= kTileCount; ++i) found.push_back(&node().child("lines/bg" + std::to_string(i)));
    return found;
}

}  // namespace crayons
