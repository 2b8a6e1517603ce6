#pragma once

#include <string>
#include <vector>

#include "engine/io/assets.h"
#include "engine/motion/routine.h"
#include "foundation/key_monitor.h"

namespace crayons {

/// The picture gallery: two rows of pictures that scroll sideways. It remembers where it was scrolled to, and opens
/// a picture through the loading prompt. Its object carries the ScrollArea too.
class PanelHome final : public BackKeyReceiver {
public:
    PanelHome();

    void load(const Fields& fields) override;

private:
    // panel_home.cpp: arriving and leaving.
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void init();
    void onButton(const Node& item);
    void loading();
    /// Releases the touch lock once the voices of picture `i` are in place.
    void loadSound(int i);
    Routine LoadSoundBytes(std::string path);
    void onBackKey() override { onMenu(); }
    void onMenu();
    void saveScroll() const;
    Node& content() const;

    // panel_home_layout.cpp: the grid.
    void UIAlignment();
    void layOutButtons();

    // panel_home_offers.cpp: the promo and the rewarded video.
    void onTileDone();
    void onPromoClosed(const std::string& result);
    void onMore();

    Ref<Node> bg_;
    /// Each is named "Canvas" and its picture's number.
    std::vector<Ref<Node>> buttons_;
    /// The pictures' numbers, column by column.
    std::vector<int> seq_;
    /// The number of the picture being opened.
    std::string canvasNum_ = "1";
    ObjectTemplate panelLoadingInstantiate_;
    ObjectTemplate panelExitInstantiate_;
    ObjectTemplate panelVideoInstantiate_;
    /// The hidden promo popup with its Tile. It is shown once at most.
    Ref<Node> panelWX_;
    Ref<Node> buttonMore_;
    Ref<Node> buttonBack_;
};

}  // namespace crayons
