/*
 * Counts the showing and the clicks of a promotion and reports how it ended. Both events carry the
 * same label, built from the facade's ShowType and the opening screen.
 */
#include "screens/popups/panel_wx.h"

#include "bridge/ad_control.h"
#include "foundation/audio_manager.h"

namespace crayons {

PanelWX::PanelWX() {
    expose("onButtonImage", &PanelWX::onButtonImage);
    expose("onButtonClose", &PanelWX::onButtonClose);
}

void PanelWX::initDelegate(panelClose cb, const std::string& from, const std::string& isForceOpen) {
    // Stored before count(), which puts it into the label.
    from_ = from;
    isForceOpen_ = isForceOpen != "0";
    count("wxShow");
    PanelCloseCallBack = std::move(cb);
}

void PanelWX::onButtonImage() {
    count("wxClick");
    report("click");
}

void PanelWX::onButtonClose() {
    // Takes the picture's path, so "wxClick" is counted and "click" reported.
    if (isForceOpen_) return onButtonImage();
    audio().playButton();
    report("close");
}

void PanelWX::count(const std::string& event) const { AndroidControl::Statistics(event, ads().ShowType + "_" + from_); }

}  // namespace crayons
