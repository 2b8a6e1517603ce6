#pragma once

#include "bridge/ad_control.h"
#include "screens/popup.h"
#include "support/test_app.h"

namespace crayons {

/// The app with a screen's back key to take and to give back, and a record of what popups report.
class PopupApp : public TestApp {
public:
    explicit PopupApp(const Launch& setup = {}) : TestApp(setup) {
        if (!keyMonitor::getInstance().CurrentReceiver)
            keyMonitor::getInstance().CurrentReceiver = engine().world.root().addChild("screen");
        screen_ = keyMonitor::getInstance().CurrentReceiver;
        record = {};
    }

    std::vector<std::string> results;

    /// Opens a popup from the template of that name; the caller goes on with its entry point.
    template <class P>
    P& make(const std::string& name) {
        return openPopup<P>(engine().assets.objectTemplate(name));
    }
    /// A callback that records the result and leaves the popup up, so that a second report would show.
    auto recorder() {
        return [this](const std::string& result, const auto&...) { results.push_back(result); };
    }
    bool screenHasBackKey() const { return keyMonitor::getInstance().CurrentReceiver == screen_; }

private:
    Ref<Node> screen_;
};

}  // namespace crayons
