/*
 * Sets up the free-drawing screen, exposes its handlers by name and switches tools and line art.
 * start() loads a blank canvas before the shared start-up and places the controls after it. A
 * choice from the picker replaces the canvas directly or goes through the save panel first.
 */
#include "painting/free/panel_free_draw.h"

#include "bridge/ad_control.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "painting/common/crayon_strip.h"
#include "painting/free/panel_select_line.h"

namespace crayons {
namespace {

constexpr float kLineClickLinger = 0.7f;

}  // namespace

PanelFreeDraw::PanelFreeDraw() {
    expose("onLight", &PanelFreeDraw::onLight);
    expose("onRainbow", &PanelFreeDraw::onRainbow);
    expose("onLine", &PanelFreeDraw::onLine);
    expose("playWin", &PanelFreeDraw::playWin);
    expose("onCamera", &PanelFreeDraw::onCamera);
    expose("onUpload", &PanelFreeDraw::onUpload);
    expose("onButtonSave", &PanelFreeDraw::onButtonSave);
    expose("onButtonUnsave", &PanelFreeDraw::onButtonUnsave);
}

void PanelFreeDraw::load(const Fields& fields) {
    PaintingScreen::load(fields);
    fields.need("bgPaint", bgPaint);
    fields.need("bgPaint2", bgPaint2);
    fields.need("buttonCamera", buttonCamera);
    fields.need("panelSave", panelSave);
    fields.need("panelSelectLine", panelSelectLine);
}

void PanelFreeDraw::start() {
    ads().initIconAD();
    audio().stopEffectCommon(kMenuGreeting);
    loadItem2();
    UIAlignment();
    PaintingScreen::start();
    layOutControls();
    // Keeps unsaved work when the engine closes. A successful save clears this flag but not
    // isHaveColor, so a drawing already kept is not written again here.
    engine().closing.add(*this, [this] {
        if (hasUnsavedChanges) savePng();
    });
}

void PanelFreeDraw::layOutControls() const {
    pinButtons(1);
    pin(*buttonCamera, 1);
    // The lift is added to the current position, so it has to come once and after the pinning.
    for (const Ref<Node>& button : {buttonCamera, buttonUpload}) button->position.y += CrayonStrip::rowLift();
}

void PanelFreeDraw::setButtonState() {
    toolButtons.highlight(tool);
    panel_down->send("onHide", !usesCrayon(tool));
}

void PanelFreeDraw::eraserAndnormalOFF() {
    // Rainbow stays chosen; any other tool gives way to Common.
    if (tool != Tool::Rainbow) tool = Tool::Common;
    setButtonState();
}

void PanelFreeDraw::onLine() {
    if (ads().IsShow) return;
    offerMore();
    audio().playButton(kLineClickLinger);
    auto& picker = openPopup<PanelSelectLine>(panelSelectLine);
    picker.initDelegate(
        [this, &picker](const std::string& result, const std::string& picture, const std::string& part) {
            const bool picked = result == "select";
            // Tests isHaveColor, so a drawing already kept with the camera button asks as well.
            if (picked && isHaveColor && Exchange::Version != VERSION::V560) {
                // closePopup() is skipped because the save panel takes over; closeSavePanel()
                // brings the banner back later.
                picker.node().destroy();
                return askToSave(LineArt{picture, part});
            }
            closePopup(picker, Banner::Returns);
            if (picked) loadItem({picture, part});
        });
}

void PanelFreeDraw::playWin() { audio().playWin(); }

}  // namespace crayons
