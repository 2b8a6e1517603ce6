/*
 * Opens the menu's further pages. Those that depend on the saved sex pass two steps: behindGate()
 * puts up the parent prompt, then withSex() uses the saved value or asks for one. While panelSex_
 * is up, the waiting action is kept in afterChoice_, and onSexChosen() runs it.
 */
#include "bridge/ad_control.h"
#include "engine/render/text.h"
#include "engine/widgets/touch_button.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"
#include "screens/menu/panel_menu.h"
#include "screens/popups/panel_parent.h"

namespace crayons {

void PanelMenu::initPanelSex() {
    for (const char* sex : {"boy", "girl"}) {
        panelSex_->child(sex).get<TouchButton>().pressed.add(*this, [this, sex](Node&) { onSexChosen(sex); });
    }
}

void PanelMenu::withSex(SexAction action) {
    const std::string sex = engine().settings.getString(keys::kSex, "none");
    // Any saved value other than "girl" counts as a boy. Only "none", which also stands for a
    // missing value, opens the panel.
    if (sex != "none") return action(sex != "girl");
    afterChoice_ = std::move(action);
    beginModal();
    panelSex_->setActive(true);
}

void PanelMenu::onSexChosen(const std::string& sex) {
    panelSex_->setActive(false);
    AndroidControl::Statistics("home_sex", sex);
    endModal(Banner::StaysHidden);
    engine().settings.set(keys::kSex, sex);
    audio().playButton();
    // Emptied before the call, so the action may itself call withSex() and store a new one.
    std::exchange(afterChoice_, nullptr)(sex == "boy");
}

void PanelMenu::behindGate(SexAction action) {
    audio().playButton();
    auto& gate = openPopup<PanelParent>(panelParentInstantiate_);
    gate.initDelegate([this, &gate, action = std::move(action)](const std::string& result) {
        closePopup(gate, Banner::StaysHidden);
        // Any result but "sure" drops the action.
        if (result == "sure") withSex(action);
    });
}

void PanelMenu::showParentsCenter() {
    behindGate([](bool isBoy) { ads().ShowParentsCenter(isBoy); });
}

void PanelMenu::showPrivacy() {
    audio().playButton();
    // The page is not marked as a popup, because the host never tells that it has closed.
    ads().hideBanner(true);
    ads().ShowPrivacy(true);
}

void PanelMenu::initCommunity() {
    const bool replacesWorks = Exchange::Version == VERSION::V560;
    buttonRep_->setActive(!replacesWorks);
    buttonCommunity_->setActive(replacesWorks && AndroidControl::IsSupportH5());
    // With the button hidden, the menu neither subscribes nor asks for the number.
    if (!buttonCommunity_->active()) return;
    // Subscribed before the request below, so that an answer given at once is not lost.
    ads().LikeNumCallBack.add(*this, [this](const std::string& likenum) { onCommunity(likenum); });
    ads().GetLocalLikeNum();
}

void PanelMenu::onCom() {
    behindGate([this](bool isBoy) {
        buttonCommunity_->child("num").setActive(false);
        ads().ClearLocalLikeNum();
        ads().ShowCommunity(isBoy, *this, [this](const std::string& gametype) { onPlayGame(gametype); });
    });
}

void PanelMenu::onCommunity(const std::string& likenum) const {
    buttonCommunity_->child("num").setActive(true);
    buttonCommunity_->child("num/num").get<Text>().text = likenum;
}

void PanelMenu::onPlayGame(const std::string& gametype) { gametype == "color" ? onStart() : onFreeLine(); }

}  // namespace crayons
