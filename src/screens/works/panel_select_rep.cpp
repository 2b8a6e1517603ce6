/*
 * Sets up the gallery and handles going back and deleting. start() fits the layout to the screen,
 * takes the back key and opens the first list. onMenu() then chooses its step from isScale_ and
 * the two panels. Deleting runs from onDel(), which only asks, to onButtonSure(), which removes
 * the entry, ends the zoom and reads the list again.
 */
#include "screens/works/panel_select_rep.h"

#include "bridge/ad_control.h"
#include "bridge/android_control.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/safe_area.h"
#include "foundation/ui_adaptation.h"

namespace crayons {
namespace {

void leaveForMenu() {
    // The sound is switched over only if bgSound is 1, but the menu is loaded in either case.
    if (Exchange::bgSound == 1) {
        audio().playBG(true);
        audio().stopCanvas();
        audio().playInGaming(false);
    }
    loadMenuScene();
}

}  // namespace

PanelSelectRep::PanelSelectRep() {
    expose("onMenu", &PanelSelectRep::onMenu);
    expose("onDel", &PanelSelectRep::onDel);
    expose("onButtonClose", &PanelSelectRep::onButtonClose);
    expose("onButtonSure", &PanelSelectRep::onButtonSure);
    expose("onButtonTitle1", &PanelSelectRep::onButtonTitle1);
    expose("onButtonTitle2", &PanelSelectRep::onButtonTitle2);
    expose("onButtonLeft", &PanelSelectRep::onButtonLeft);
    expose("onButtonRight", &PanelSelectRep::onButtonRight);
    expose("onButtonBG", &PanelSelectRep::onButtonBG);
    expose("onButtonKuang", &PanelSelectRep::onButtonKuang);
    expose("onShare", &PanelSelectRep::onShare);
    expose("onButtonS1", &PanelSelectRep::onButtonS1);
    expose("onButtonS2", &PanelSelectRep::onButtonS2);
}

void PanelSelectRep::load(const Fields& fields) {
    fields.need("panelParentInstantiate", panelParentInstantiate_);
    fields.need("buttonBack", buttonBack_);
    fields.need("buttonDel", buttonDel_);
    fields.need("buttonShare", buttonShare_);
    fields.need("buttonLeft", buttonLeft_);
    fields.need("buttonRight", buttonRight_);
    fields.need("buttonTitle1", buttonTitle1_);
    fields.need("buttonTitle2", buttonTitle2_);
    fields.need("lines", lines_);
    fields.need("none", none_);
    fields.need("paneldel", paneldel_);
    fields.need("panelshare", panelshare_);
    fields.need("bg", bg_);
    fields.need("bg2", bg2_);
    fields.need("kuang", kuang_);
    fields.need("panelkuang", panelkuang_);
    // Their order here is the order of the works on a page. The list may not be empty, because the
    // page count divides by its size.
    fields.need("slots", slots_);
}

void PanelSelectRep::start() {
    ads().IsCanShowFullVideo = true;
    audio().stopEffectCommon(kMenuGreeting);

    // One factor serves the whole layout: the wall is stretched in width only, the screen's root
    // evenly.
    const float length = UIadaptation::getOnly2();
    bg_->scale = {length, 1, 1};
    node().scale = {length, length, 1};
    kuang_->scale = {frameScale(), 0};
    if (UIadaptation::isNarrowerThan16By9()) panelkuang_->scale = {length, length, 0};
    for (const auto& anchored : {buttonBack_, buttonDel_, buttonShare_, panelkuang_}) {
        SetSafeArea(anchored->get<CameraAnchor>());
    }

    // From here on this screen is the receiver that a popup remembers and gives the key back to.
    setCurrentGO();
    openList();
    ads().hideBanner(true);
}

void PanelSelectRep::onMenu() {
    audio().playButton();
    // This test comes first because the delete and share panels act on a zoomed work. Without a
    // zoom there is nothing to step back from but the screen.
    if (!isScale_) {
        leaveForMenu();
    } else if (paneldel_->active() || panelshare_->active()) {
        onButtonClose();
    } else {
        zoomOut();
    }
}

void PanelSelectRep::onDel() {
    audio().playButton();
    paneldel_->setActive(true);
}

void PanelSelectRep::onButtonClose() {
    audio().playButton();
    paneldel_->setActive(false);
    panelshare_->setActive(false);
}

void PanelSelectRep::onButtonSure() {
    // The entry has to be looked up before openList() below, which rebuilds the list and returns
    // to page 1, so that the same slot could then stand for another work.
    AndroidControl::Toast(savedList().remove(zoomedEntry()) ? "已删除" : "删除失败");
    onButtonClose();
    // The zoom ends before the slots are refilled, and this happens even if the removal failed.
    putBack();
    // Reading the list again closes the gap that the work leaves, or brings in the notice if it
    // was the last one.
    openList();
}

}  // namespace crayons
