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
    fields.need("panelParentInstantiate", panelParentInstantiate);
    fields.need("buttonBack", buttonBack);
    fields.need("buttonDel", buttonDel);
    fields.need("buttonShare", buttonShare);
    fields.need("buttonLeft", buttonLeft);
    fields.need("buttonRight", buttonRight);
    fields.need("buttonTitle1", buttonTitle1);
    fields.need("buttonTitle2", buttonTitle2);
    fields.need("lines", lines);
    fields.need("none", none);
    fields.need("paneldel", paneldel);
    fields.need("panelshare", panelshare);
    fields.need("bg", bg);
    fields.need("bg2", bg2);
    fields.need("kuang", kuang);
    fields.need("panelkuang", panelkuang);
    fields.need("slots", slots_);
}

void PanelSelectRep::start() {
    ads().IsCanShowFullVideo = true;
    audio().stopEffectCommon(kMenuGreeting);

    const float length = UIadaptation::getOnly2();
    bg->scale = {length, 1, 1};
    node().scale = {length, length, 1};
    kuang->scale = {frameScale(), 0};
    if (UIadaptation::isNarrowerThan16By9()) panelkuang->scale = {length, length, 0};
    for (const auto& anchored : {buttonBack, buttonDel, buttonShare, panelkuang})
        SetSafeArea(anchored->get<CameraAnchor>());

    setCurrentGO();
    openList();
    ads().hideBanner(true);
}

void PanelSelectRep::onMenu() {
    audio().playButton();
    if (!isScale) {
        leaveForMenu();
    } else if (paneldel->active() || panelshare->active()) {
        onButtonClose();
    } else {
        zoomOut();
    }
}

void PanelSelectRep::onDel() {
    audio().playButton();
    paneldel->setActive(true);
}

void PanelSelectRep::onButtonClose() {
    audio().playButton();
    paneldel->setActive(false);
    panelshare->setActive(false);
}

void PanelSelectRep::onButtonSure() {
    AndroidControl::Toast(savedList().remove(zoomedEntry()) ? "已删除" : "删除失败");
    onButtonClose();
    putBack();
    openList();
}

}  // namespace crayons
