#pragma once

#include "bridge/ad_control.h"
#include "engine/render/sprite.h"
#include "foundation/saved_keys.h"
#include "support/test_app.h"

namespace crayons {

/// The app at its main menu, with what the tests of the menu and the picture gallery share.
class MenuApp : public TestApp {
public:
    using TestApp::TestApp;

    static Settings& settings() { return engine().settings; }
    const std::string& spriteOf(const std::string& name) const { return object(name).get<Sprite>().frame.name; }

    /// Taps the start button and lets its pulse end.
    void tapStart() {
        tap("start");
        wait(0.3);
    }
    void remindToRest() {
        answers["isShowRelax"] = true;
        message("onShowExit");
        wait(1.5);
    }
    /// Nothing is marked as up, and the rest reminder may come.
    static bool idle() { return !ads().IsShow && ads().IsCanShowRest; }
};

}  // namespace crayons
