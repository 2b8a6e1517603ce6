/*
 * Shows an ad for a few seconds and then reports: initDelegate() schedules onButtonClose(), which
 * closes the slot, refreshes the ads and calls back. loadPictureScene() uses that callback to
 * change the scene.
 */
#include "screens/popups/panel_loading.h"

#include "engine/scene/fields.h"

namespace crayons {
namespace {

constexpr float kLoadingSeconds = 3;

}  // namespace

PanelLoading::PanelLoading() { expose("onButtonClose", &PanelLoading::onButtonClose); }

void PanelLoading::initDelegate(panelClose cb) {
    const auto [x, y, width, height] = slot_->area();
    SendShowNative(x, y, width, height);
    PanelCloseCallBack = std::move(cb);
    invoke("onButtonClose", kLoadingSeconds);
    slot_->open();
}

void PanelLoading::load(const Fields& fields) { fields.need("slot", slot_); }

void PanelLoading::onButtonClose() {
    // Closed before report(), since the callback may load another scene.
    slot_->close();
    ads().refleshNative();
    report("close");
}

void loadPictureScene(const ObjectTemplate& prompt, const std::string& number) {
    ads().IsCanShowRest = false;
    auto& loading = instantiate(prompt).get<PanelLoading>();
    // Picture "21" leads to the scene "colorGame21".
    loading.initDelegate([number](const std::string&) { engine().loadScene("colorGame" + number); });
}

}  // namespace crayons
