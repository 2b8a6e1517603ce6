#pragma once

#include "bridge/ad_control.h"
#include "screens/popups/popup.h"
#include "support/test_app.h"

namespace crayons {

/// The app in an empty scene whose one object holds the back key, with a record of what popups report.
class PopupApp : public TestApp {
public:
    explicit PopupApp(const Launch& setup = {}) : TestApp(setup) {
        engine().loadScene(Scene{"empty", {}, std::make_unique<Node>("empty")});
        frame();
        screen = engine().world.root().addChild("screen");
        keyMonitor::getInstance().CurrentReceiver = screen;
        record = {};
    }

    Ref<Node> screen;
    Texts results;

    /// Opens a popup from the template of that name; the caller goes on with its entry point.
    template <class P>
    P& make(const std::string& name) {
        return openPopup<P>(engine().assets.objectTemplate(name));
    }
    /// A callback that records the result and leaves the popup up, so that a second report would show.
    auto recorder() {
        return [this](const std::string& result, const auto&...) { results.push_back(result); };
    }
    bool screenHasBackKey() const { return keyMonitor::getInstance().CurrentReceiver == screen; }
};

}  // namespace crayons
