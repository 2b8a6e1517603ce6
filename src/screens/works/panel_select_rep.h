#pragma once

#include <string>
#include <vector>

#include "engine/motion/routine.h"
#include "foundation/key_monitor.h"
#include "foundation/saved_works.h"
#include "screens/works/work_slot.h"

namespace crayons {

/// The works gallery, the screen of the scene "store": the child's finished works, six to a page under two tabs.
/// A tapped work zooms to the middle, where it can be framed, shared behind the parent gate, or taken off its list.
class PanelSelectRep final : public BackKeyReceiver {
public:
    PanelSelectRep();

    void load(const Fields& fields) override;

private:
    enum class Tab { Coloured = 1, Free };

    /// Seconds for which the clicks of browsing keep their audio source.
    static constexpr float kClickLinger = 0.5f;

    // Setting up, going back and deleting: panel_select_rep.cpp
    void start() override;
    void onBackKey() override { onMenu(); }
    /// One step back: closes a panel, else zooms out, else leaves for the menu.
    void onMenu();
    void onDel();
    /// Closes the delete and the share panel.
    void onButtonClose();
    /// Takes the zoomed work off its list. Its files stay, so a picture still opens coloured.
    void onButtonSure();

    // Tabs and pages: pages.cpp
    void onButtonTitle1() { switchTab(Tab::Coloured); }
    void onButtonTitle2() { switchTab(Tab::Free); }
    void onButtonLeft() { turnPage(-1); }
    void onButtonRight() { turnPage(1); }
    void switchTab(Tab tab);
    void turnPage(int step);
    /// Reads the current tab's list afresh and shows its first page.
    void openList();
    /// Empties the slots and starts filling them, in place of any load still running.
    void showPage();
    /// Empties the slots, and leaves the arrows and tabs deaf until a load has ended.
    void clear();
    Routine loadItems();
    void showArrows();
    void setBrowsable(bool browsable);
    WorkList savedList() const;
    int maxPageNum() const;
    /// Where in `list_` the work of a slot of the current page is. Slots count from 0.
    std::size_t position(std::size_t slot) const;
    const std::string& zoomedEntry() const;
    /// Throws if the entry has no screenshot that can be read.
    Image readScreenshot(const std::string& entry) const;

    // The zoom: zoom.cpp
    void onButtonBG(Node& item);
    void zoomOut();
    /// Ends the zoom at once.
    void putBack();
    float zoomFactor() const;
    /// Moves and scales the zoomed slot while the backdrop fades, with touches locked.
    void glide(Vec3 worldPosition, Vec3 scale, float backdropAlpha, std::function<void()> arrived);
    void showZoomControls(bool shown);

    // Frames and sharing: sharing.cpp
    void onButtonKuang(Node& item);
    void onShare();
    void onButtonS1() { share(0); }
    void onButtonS2() { share(1); }
    void share(int target);
    /// Writes the share image of the zoomed work and gives its path. Throws, leaving no new image, if it cannot.
    Path makeShare(const Image& screenshot) const;
    /// The scale at which the frame is shown.
    static Vec2 frameScale();

    ObjectTemplate panelParentInstantiate_;
    Ref<Node> buttonBack_, buttonDel_;
    /// Stays hidden: sharing starts from the button beside the frames.
    Ref<Node> buttonShare_;
    Ref<Node> buttonLeft_, buttonRight_;
    /// The tabs. The child "line" of each marks it as the current one.
    Ref<Node> buttonTitle1_, buttonTitle2_;
    /// The slots with all that holds them on the wall, and the notice that replaces them when a list is empty.
    Ref<Node> lines_, none_;
    Ref<Node> paneldel_, panelshare_;
    /// The wall, and the backdrop of a zoomed work.
    Ref<Node> bg_, bg2_;
    /// A "kuang" is a frame: the one around the zoomed work, and the picker.
    Ref<Node> kuang_, panelkuang_;
    std::vector<Ref<WorkSlot>> slots_;

    Tab buttonType_ = Tab::Coloured;
    /// The entries of the current tab that have a screenshot, newest first.
    std::vector<std::string> list_;
    /// Counts from 1.
    int pageNum_ = 1;

    /// Whether a work is zoomed or on its way in.
    bool isScale_ = false;
    /// The slot of the zoomed work, and the local scale and world position that it goes back to.
    Ref<WorkSlot> currentBG_;
    Vec3 v3Scale_{1};
    Vec3 v3Pos_{0};
};

}  // namespace crayons
