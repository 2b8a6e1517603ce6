/*
 * Switches the host's banner and reminders around a popup, and lends the popup the back key
 * through a state that moves only forward, from NotYet to Holding to Over.
 */
#include "screens/popups/popup.h"

#include "bridge/ad_control.h"
#include "foundation/ui_adaptation.h"

namespace crayons {

void beginModal() {
    ads().hideBanner(true);
    ads().IsCanShowRest = false;
    ads().IsShow = true;
}

void endModal(Banner banner) {
    ads().IsShow = false;
    if (banner == Banner::Returns) ads().showBanner(ADALIGN::TOP);
    ads().IsCanShowRest = true;
}

void closePopup(Component& popup, Banner banner) {
    endModal(banner);
    popup.node().destroy();
}

void PopupBase::start() {
    // A result can come before the start. The state is then Over already, and taking the key would
    // leave nobody to return it.
    if (hold_ != Hold::NotYet) return;
    hold_ = Hold::Holding;
    previousReceiver_ = keyMonitor::getInstance().CurrentReceiver;
    setCurrentGO();
}

void PopupBase::giveBackKey() {
    if (std::exchange(hold_, Hold::Over) == Hold::Holding) {
        keyMonitor::getInstance().CurrentReceiver = previousReceiver_;
    }
}

void PopupBase::fitScale(float scale) const {
    // Dividing cancels the factor of that screen: if it were 0.5, a scale of 1.1 would become 2.2.
    if (engine().sceneName().starts_with("colorGame")) scale /= UIadaptation::getOnly3();
    node().scale = {scale, scale, 1};
}

}  // namespace crayons
