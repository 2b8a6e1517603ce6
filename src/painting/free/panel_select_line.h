#pragma once

#include <vector>

#include "painting/free/line_art.h"
#include "screens/popups/popup.h"

namespace crayons {

/// The popup in which the child picks what to draw on next, six choices a page. It reports ("select", picture, part),
/// where picture "0" is the blank canvas, or ("quit", "", "").
class PanelSelectLine final : public Popup<std::string, std::string, std::string> {
public:
    PanelSelectLine();

    void initDelegate(panelClose callback);

    void onButtonLeft() { turnPage(-1); }
    void onButtonRight() { turnPage(1); }
    /// A tap on one of the slots "bg1" to "bg6".
    void onButtonBG(Node& slot);
    void onButtonClose();

private:
    void load(const Fields& fields) override;
    void start() override;
    void onBackKey() override { onButtonClose(); }

    void turnPage(int step);
    /// Fills the slots with the current page.
    void loadItem();
    /// What a slot of the current page offers, if anything. Slots count from 1.
    const LineArt* choiceIn(int slot) const;

    Ref<Node> buttonLeft;
    Ref<Node> buttonRight;
    /// The choices of all pages.
    std::vector<LineArt> list;
    int pageNum = 1;
};

}  // namespace crayons
