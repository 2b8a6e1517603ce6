/*
 * Lays out the mini-games that the host lists and passes a pressed one's key on to the host.
 * layOutButtons() finds a node for each key, shows it and connects it to onButton(), which
 * recovers the key from the node's name for openXCX(). The timed full-screen video is off from
 * start() to onDestroy().
 */
#include "screens/popups/panel_wx_games.h"

#include <nlohmann/json.hpp>

#include "bridge/ad_control.h"
#include "engine/core/text.h"
#include "engine/widgets/touch_button.h"
#include "foundation/audio_manager.h"

namespace crayons {
namespace {

// Slots fill the top row from the left, then the bottom one: slot 5 is in column 1, at x = -2.41 +
// 1.575 = -0.835 and y = -1.05. There is room for eight, as slot 8 would land on slot 4.
Vec3 gridPlace(int slot) {
    constexpr int kColumns = 4;
    constexpr float kLeft = -2.41f, kPitch = 1.575f, kTopRow = 0.63f, kBottomRow = -1.05f;
    return {kLeft + static_cast<float>(slot % kColumns) * kPitch, slot < kColumns ? kTopRow : kBottomRow, 0};
}

}  // namespace

PanelWxGames::PanelWxGames() { expose("onClose", &PanelWxGames::onClose); }

void PanelWxGames::initDelegate(panelClose cb) {
    fitScale(kPromptScale);
    PanelCloseCallBack = std::move(cb);
}

void PanelWxGames::openXCX(const std::string& key) {
    // An unknown key gives an empty object, and the call then goes out with the defaults "ghid"
    // and "page".
    const auto program = engine().assets.json("tables/mini_programs.json").value(key, nlohmann::ordered_json::object());
    AndroidControl::SafeCall("openWxGames", {program.value("id", "ghid"), program.value("page", "page")});
}

void PanelWxGames::start() {
    ads().IsCanShowFullVideo = false;
    layOutButtons();
    Popup::start();
}

void PanelWxGames::onDestroy() { ads().IsCanShowFullVideo = true; }

void PanelWxGames::onClose() {
    audio().playButton();
    report("quit");
}

void PanelWxGames::onButton(const Node& button) { openXCX(replaceAll(button.name, "button", "")); }

void PanelWxGames::layOutButtons() {
    int slot = 0;
    for (const std::string& key : split(ads().xcx_seq, ',')) {
        // A key without a button uses up no slot, so the grid has no gaps. Buttons must start out
        // inactive, or they are passed over.
        Node* button = node().find("content/button" + key);
        // One that the host names twice is placed once, or a press would open it twice.
        if (!button || button->active()) continue;
        button->setActive(true);
        button->get<TouchButton>().pressed.add(*this, onButton);
        button->position = gridPlace(slot++);
    }
}

}  // namespace crayons
