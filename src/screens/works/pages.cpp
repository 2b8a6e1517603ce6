/*
 * Turns the current tab's saved works into pages and fills the slots with one screenshot per
 * frame. Changing tabs goes through openList(), which rebuilds list_ and returns to page 1, while
 * turning a page keeps the list. Both end in showPage(), which replaces the running load. list_,
 * pageNum_ and the slot order together decide which work a slot stands for.
 */
#include "engine/core/log.h"
#include "engine/image/codec.h"
#include "engine/input/box_collider.h"
#include "foundation/audio_manager.h"
#include "screens/works/panel_select_rep.h"

namespace crayons {

void PanelSelectRep::switchTab(Tab tab) {
    if (tab == buttonType_) return;
    buttonType_ = tab;
    audio().playButton(kClickLinger);
    openList();
}

void PanelSelectRep::turnPage(int step) {
    audio().playButton(kClickLinger);
    // The page is not checked against its limits here. showArrows() keeps it in range by hiding
    // the arrow that would lead past either end.
    pageNum_ += step;
    showPage();
    showArrows();
}

void PanelSelectRep::openList() {
    list_ = savedList().entries();
    // A work without its screenshot is not shown, but its entry and its files are left as they are.
    std::erase_if(list_, [this](const std::string& entry) {
        const auto file = savedList().screenshotOf(entry);
        return !file || !fileExists(*file);
    });
    pageNum_ = 1;
    buttonTitle1_->child("line").setActive(buttonType_ == Tab::Coloured);
    buttonTitle2_->child("line").setActive(buttonType_ == Tab::Free);
    // The arrows still reflect the former list, so they stay hidden until loadItems() has run
    // through.
    buttonLeft_->setActive(false);
    buttonRight_->setActive(false);
    lines_->setActive(!list_.empty());
    none_->setActive(list_.empty());
    showPage();
}

void PanelSelectRep::showPage() {
    // The old load must stop before the slots are emptied, or it would go on filling them, using
    // the new page number.
    stopRoutines();
    clear();
    startRoutine(loadItems());
}

void PanelSelectRep::clear() {
    setBrowsable(false);
    for (const auto& slot : slots_) slot->clear();
}

Routine PanelSelectRep::loadItems() {
    // The last page may be short: with 14 works and six slots, page 3 shows positions 12 and 13
    // and stops at slot 2. An empty list skips the loop, and the tabs work again at once.
    for (std::size_t slot = 0; slot < slots_.size() && position(slot) < list_.size(); ++slot) {
        try {
            slots_[slot]->show(readScreenshot(list_[position(slot)]));
        } catch (const std::exception& error) {
            // The slot stays empty and the remaining ones are still filled.
            logWarning(std::string("a work cannot be shown: ") + error.what());
        }
        // One screenshot is as much as a frame has time to decode.
        co_await nextFrame();
    }
    showArrows();
    setBrowsable(true);
}

void PanelSelectRep::showArrows() {
    buttonLeft_->setActive(pageNum_ > 1);
    buttonRight_->setActive(pageNum_ < maxPageNum());
}

void PanelSelectRep::setBrowsable(bool browsable) {
    for (const auto& button : {buttonLeft_, buttonRight_, buttonTitle1_, buttonTitle2_}) {
        button->get<BoxCollider>().setEnabled(browsable);
    }
}

WorkList PanelSelectRep::savedList() const {
    return buttonType_ == Tab::Coloured ? WorkList::coloured() : WorkList::freeDrawings();
}

// Rounds up: 13 works in six slots give (13 + 5) / 6 = 3 pages. An empty list gives 0, which hides
// the right arrow too. There must be at least one slot.
int PanelSelectRep::maxPageNum() const { return static_cast<int>((list_.size() + slots_.size() - 1) / slots_.size()); }

// With six slots, slot 3 of page 2 is position 9.
std::size_t PanelSelectRep::position(std::size_t slot) const { return (pageNum_ - 1) * slots_.size() + slot; }

const std::string& PanelSelectRep::zoomedEntry() const {
    // Valid only while currentBG_ is one of the slots and the list and page are still those it was
    // zoomed from.
    return list_.at(position(std::ranges::find(slots_, currentBG_) - slots_.begin()));
}

Image PanelSelectRep::readScreenshot(const std::string& entry) const {
    const auto file = savedList().screenshotOf(entry);
    if (!file) throw std::runtime_error("its entry leads out of the works folder");
    return decodeImage(readFile(*file));
}

}  // namespace crayons
