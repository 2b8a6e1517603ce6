#include "engine/core/log.h"
#include "engine/image/codec.h"
#include "engine/input/box_collider.h"
#include "foundation/audio_manager.h"
#include "screens/works/panel_select_rep.h"

namespace crayons {

void PanelSelectRep::switchTab(Tab tab) {
    if (tab == buttonType) return;
    buttonType = tab;
    audio().playButton(kClickLinger);
    openList();
}

void PanelSelectRep::turnPage(int step) {
    audio().playButton(kClickLinger);
    pageNum += step;
    showPage();
    showArrows();
}

void PanelSelectRep::openList() {
    list = savedList().entries();
    pageNum = 1;
    buttonTitle1->child("line").setActive(buttonType == Tab::Coloured);
    buttonTitle2->child("line").setActive(buttonType == Tab::Free);
    buttonLeft->setActive(false);
    buttonRight->setActive(false);
    lines->setActive(!list.empty());
    none->setActive(list.empty());
    showPage();
}

void PanelSelectRep::showPage() {
    stopRoutines();
    for (const auto& slot : slots_) slot->clear();
    startRoutine(loadItems());
}

Routine PanelSelectRep::loadItems() {
    setBrowsable(false);
    for (std::size_t slot = 0; slot < slots_.size() && position(slot) < list.size(); ++slot) {
        try {
            slots_[slot]->show(readScreenshot(list[position(slot)]));
        } catch (const std::exception& error) {
            logWarning(std::string("a work cannot be shown: ") + error.what());
        }
        // One screenshot is as much as a frame has time to decode.
        co_await nextFrame();
    }
    showArrows();
    setBrowsable(true);
}

void PanelSelectRep::showArrows() {
    buttonLeft->setActive(pageNum > 1);
    buttonRight->setActive(pageNum < maxPageNum());
}

void PanelSelectRep::setBrowsable(bool browsable) {
    for (const auto& button : {buttonLeft, buttonRight, buttonTitle1, buttonTitle2})
        button->get<BoxCollider>().setEnabled(browsable);
}

WorkList PanelSelectRep::savedList() const {
    return buttonType == Tab::Coloured ? WorkList::coloured() : WorkList::freeDrawings();
}

int PanelSelectRep::maxPageNum() const { return static_cast<int>((list.size() + slots_.size() - 1) / slots_.size()); }

std::size_t PanelSelectRep::position(std::size_t slot) const { return (pageNum - 1) * slots_.size() + slot; }

const std::string& PanelSelectRep::zoomedEntry() const {
    return list.at(position(std::ranges::find(slots_, currentBG) - slots_.begin()));
}

Image PanelSelectRep::readScreenshot(const std::string& entry) const {
    const auto file = savedList().screenshotOf(entry);
    if (!file) throw std::runtime_error("its entry leads out of the works folder");
    return decodeImage(readFile(*file));
}

}  // namespace crayons
