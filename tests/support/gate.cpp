/*
 * Solves the parent gate from what is on the screen: the title gives a category, and a tile is
 * right if its picture's name starts with it.
 */
#include "support/gate.h"

#include "engine/render/sprite.h"
#include "engine/render/text.h"

namespace crayons {

GateTiles readGate(const TestApp& app) {
    const std::map<std::string, std::string> words{
        {"p_an", "动物"}, {"p_cl", "衣服"}, {"p_dr", "饮料"}, {"p_fr", "水果"}, {"p_vg", "蔬菜"}};
    const Node& gate = app.object("PanelParent(Clone)");
    const std::string& question = gate.child("up/title").get<Text>().text;
    const auto asked = std::ranges::find_if(words, [&](const auto& entry) {
        // The whole title must match, colour tag included; a title asking for 衣服 gives "p_cl".
        return question == "请选择下图中所有的<color=#FF615B>" + entry.second + "</color>";
    });
    if (asked == words.end()) throw std::runtime_error("the gate asks: " + question);

    GateTiles tiles{.category = asked->first};
    for (int i = 1; i <= 6; ++i) {
        const Node& tile = gate.child("lines/bg" + std::to_string(i));
        (tile.get<Sprite>().frame.name.starts_with(tiles.category) ? tiles.right : tiles.wrong).push_back(tile.path());
    }
    return tiles;
}

void passGate(TestApp& app) {
    // The gate is read once, before the first tap, so the taps cannot alter the list.
    for (const std::string& tile : readGate(app).right) app.tap(tile);
}

}  // namespace crayons
