#include "bridge/ad_control_interface.h"

#include "bridge/ad_control.h"
#include "engine/engine.h"
#include "foundation/user_data.h"

namespace crayons {

ADControlInterface::ADControlInterface() { expose("onChangeSplashState", &ADControlInterface::onChangeSplashState); }

void ADControlInterface::onChangeSplashState(const std::string& state) {
    if (state == "portrait") engine().screen.orientation = Orientation::Portrait;
    if (state == "show" || state == "portrait") {
        ads().setSplashState(ADSTATE::SHOW);
    } else if (state == "fail" || state == "close") {
        ads().setSplashState(state == "fail" ? ADSTATE::FAILED : ADSTATE::CLOSE);
        cancelInvoke("onShowExit");
    }
}

void ADControlInterface::awake() {
    ads().init(node());
    node().keepAcrossScenes();
}

void ADControlInterface::start() { UserData::getInstance(); }

}  // namespace crayons
