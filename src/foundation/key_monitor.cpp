/*
 * Each frame turns a press of the back key into Escape and sends it by name to the current
 * receiver; a press during the touch lock is not kept for later.
 */
#include "foundation/key_monitor.h"

#include "engine/engine.h"
#include "foundation/lock_screen.h"

namespace crayons {

keyMonitor& keyMonitor::getInstance() { return engine().service<keyMonitor>(); }

void keyMonitor::receiverKeyCode(KeyCode kc) const {
    if (kc == KeyCode::Escape && CurrentReceiver) CurrentReceiver->send("onKeyCode", kc);
}

void ItselfKeyMonitor::update() {
    if (LockScreen::getInstance().isLocking()) return;
    if (engine().input.backKeyDown()) keyMonitor::getInstance().receiverKeyCode(KeyCode::Escape);
}

}  // namespace crayons
