#include "screens/popups/panel_wx_games.h"

#include "bridge/ad_control.h"
#include "engine/core/text.h"
#include "engine/widgets/touch_button.h"
#include "foundation/audio_manager.h"

namespace crayons {
namespace {

struct MiniProgram {
    std::string_view key;
    const char* id;
    const char* page;
};
/// A deployment puts the ids that WeChat gave its own mini-programs here.
constexpr MiniProgram kMiniPrograms[]{
    {"1", "gh_crayons_jigsaw", "pages/index?from=crayons"},   {"2", "gh_crayons_piano", "pages/index?from=crayons"},
    {"3", "gh_crayons_racing", "pages/index?from=crayons"},   {"4", "gh_crayons_bakery", "pages/index?from=crayons"},
    {"5", "gh_crayons_fishing", "pages/index?from=crayons"},  {"6", "gh_crayons_blocks", "pages/index?from=crayons"},
    {"7", "gh_crayons_balloons", "pages/index?from=crayons"}, {"8", "gh_crayons_kitten", "pages/index?from=crayons"},
};
constexpr MiniProgram kUnknownProgram{"", "ghid", "page"};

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
    const auto found = std::ranges::find(kMiniPrograms, key, &MiniProgram::key);
    const MiniProgram& program = found != std::end(kMiniPrograms) ? *found : kUnknownProgram;
    AndroidControl::SafeCall("openWxGames", {program.id, program.page});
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
        Node* button = node().find("content/button" + key);
        // One that the host names twice is placed once, or a press would open it twice.
        if (!button || button->active()) continue;
        button->setActive(true);
        button->get<TouchButton>().pressed.add(*this, onButton);
        button->position = gridPlace(slot++);
    }
}

}  // namespace crayons
