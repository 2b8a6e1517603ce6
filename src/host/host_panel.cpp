/*
 * Claims the touches for its own node on waking; closing it plays the button sound and destroys
 * that node.
 */
#include "host/host_panel.h"

#include "engine/engine.h"
#include "foundation/audio_manager.h"

namespace crayons {

HostPanel::HostPanel() {
    expose("onClose", &HostPanel::onClose);
    expose("onKeyCode", &HostPanel::onClose);
}

void HostPanel::awake() { engine().touches.modal = node(); }

void HostPanel::onClose() {
    audio().playButton(0);
    node().destroy();
}

}  // namespace crayons
