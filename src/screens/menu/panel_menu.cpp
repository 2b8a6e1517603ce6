/*
 * Brings up the main menu and leads on from it. Start prepares the ads, the sound switches, the
 * host's buttons and the two questions' panels, and sets the big buttons breathing in some clones.
 * Each big button handled here drops the menu's outside handlers before it moves on. The gallery
 * and free drawing pass through withSex, which may ask a question first, while the works gallery
 * loads directly. The back key closes a panel or offers to quit.
 */
#include "screens/menu/panel_menu.h"

#include "bridge/ad_control.h"
#include "engine/input/box_collider.h"
#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/lock_screen.h"
#include "foundation/safe_area.h"
#include "screens/backdrop.h"
#include "screens/popups/panel_exit.h"

namespace crayons {
namespace {

/// In the clones for girls or boys alone the big buttons breathe, down to this scale.
constexpr Vec3 kBreathScale{0.9f, 0.9f, 1};
constexpr float kBreathSeconds = 1;
/// The start button swells and shrinks back before it leads on.
constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.1f;

// True for three clones alone. In the others init leaves the big buttons still.
bool buttonsBreathe() {
    return Exchange::clone == CLONE::G1 || Exchange::clone == CLONE::G2 || Exchange::clone == CLONE::G3;
}

}  // namespace

PanelMenu::PanelMenu() {
    expose("onStart", &PanelMenu::onStart);
    expose("onFreeLine", &PanelMenu::onFreeLine);
    expose("onRep", &PanelMenu::onRep);
    expose("onCom", &PanelMenu::onCom);
    expose("onSound", &PanelMenu::onSound);
    expose("onButtonBg", &PanelMenu::onButtonBg);
    expose("onButtonEffect", &PanelMenu::onButtonEffect);
    expose("showParentsCenter", &PanelMenu::showParentsCenter);
    expose("showPrivacy", &PanelMenu::showPrivacy);
    expose("onButtonLeft1", &PanelMenu::onButtonLeft1);
    expose("onButtonLeft2", &PanelMenu::onButtonLeft2);
    expose("onButtonLeft3", &PanelMenu::onButtonLeft3);
    expose("onButtonLeft4", &PanelMenu::onButtonLeft4);
    expose("showGameCenter", &PanelMenu::showGameCenter);
    expose("showGameRecommend", &PanelMenu::showGameRecommend);
    expose("showIconAD", &PanelMenu::showIconAD);
    expose("onXcx", &PanelMenu::onXcx);
    expose("showWX", &PanelMenu::showWX);
}

void PanelMenu::load(const Fields& fields) {
    fields.need("panelExitInstantiate", panelExitInstantiate_);
    fields.need("panelParentInstantiate", panelParentInstantiate_);
    fields.need("bg", bg_);
    fields.need("stage", stage_);
    fields.need("start", start_);
    fields.need("buttonLine", buttonLine_);
    fields.need("buttonRep", buttonRep_);
    fields.need("buttonCommunity", buttonCommunity_);
    fields.need("buttonSoundAll", buttonSoundAll_);
    fields.need("bgSound", bgSound_);
    fields.need("effectSound", effectSound_);
    fields.need("buttonYib", buttonYib_);
    fields.need("buttonPrivacy", buttonPrivacy_);
    fields.need("panelSex", panelSex_);
    fields.need("buttonIcon", buttonIcon_);
    fields.need("buttonParent", buttonParent_);
    fields.need("buttonApps", buttonApps_);
    fields.need("buttonLefts", buttonLefts_);
    fields.need("panelButtonLeft", panelButtonLeft_);
    fields.need("panelxcxs", panelxcxs_);
    fields.need("buttonWX", buttonWX_);
}

void PanelMenu::start() {
    ads().IsCanShowFullVideo = false;
    setCurrentGO();
    UIAlignment();
    init();
    ads().IsCanShowRest = true;
    ads().hideBanner(true);
    answerRestReminder(*this, panelExitInstantiate_, Banner::StaysHidden);
    // These five buttons sit at the screen's edges by a CameraAnchor, which is fitted to the safe
    // area here.
    for (const Node* button :
         {&*buttonYib_, &buttonSoundAll_->node(), &*buttonPrivacy_, &bgSound_->node(), &effectSound_->node()}) {
        SetSafeArea(button->get<CameraAnchor>());
    }
    ads().InitParentsCenter();
    ads().startFullVideoAD();
}

void PanelMenu::UIAlignment() const { stretchToScreen(*bg_); }

void PanelMenu::init() {
    ads().GetHomeIconStr();
    ads().initVideo();
    ads().initNative();
    ads().initFullVideo();
    initSound();
    initHostButtons();
    initCommunity();
    initPanelSex();
    if (!buttonsBreathe()) return;
    for (const Ref<Node>& button : {start_, buttonRep_, buttonLine_}) {
        tween::scale(*button, kBreathScale, kBreathSeconds).yoyo();
    }
}

void PanelMenu::onStart() {
    removeHandlers();
    // Nothing else may open meanwhile: the boy-or-girl panel would come up underneath it.
    LockScreen::getInstance().lockAll();
    // The breathing tween, where there is one, works on the same scale as the swell. It has to end
    // before the scale is read below.
    tween::kill(*start_);
    // Measured from wherever the breathing stopped: at 0.95 the button swells to 1.045.
    const float swollen = start_->scale.x * kSwell;
    tween::scale(*start_, {swollen, swollen, 1}, kSwellSeconds).yoyo(2).onComplete([this] {
        // The lock must go before withSex, since the boy-or-girl panel that may open needs to be
        // touched.
        LockScreen::getInstance().unlockAll();
        withSex([](bool isBoy) { engine().loadScene(isBoy ? "homeBoy" : "homeGirl"); });
    });
    audio().playButton();
    // Stays off after the touch lock is released, so the button cannot start a second swell while
    // the question is up.
    start_->get<BoxCollider>().setEnabled(false);
}

void PanelMenu::onFreeLine() {
    audio().playButton();
    removeHandlers();
    // The answer does not matter to this scene, but the question is still asked if no choice is
    // saved.
    withSex([](bool) { engine().loadScene("colorFree"); });
}

void PanelMenu::onRep() {
    audio().playButton();
    removeHandlers();
    engine().loadScene("store");
}

// The callback lists belong to MainJson and to ads(), not to the menu. Clearing its entries before
// a scene change keeps a late answer from the host or the online list from altering a menu that is
// being left. A handler added to another such list needs its removal here.
void PanelMenu::removeHandlers() {
    MainJson::getInstance().Callback.remove(*this);
    stopAnsweringRest(*this);
    ads().MiniGameCallBack.remove(*this);
    ads().HomeButtonCallBack.remove(*this);
    ads().LikeNumCallBack.remove(*this);
    ads().ClosePlayGameDelegate(*this);
}

void PanelMenu::onBackKey() {
    // With no panel up the key offers to quit. The host button's panel is closed by it, but while
    // only the boy-or-girl panel is up the key does nothing.
    if (!isShowSex()) return onQuit();
    if (panelButtonLeft_->active()) onButtonEventClose();
}

void PanelMenu::onQuit() {
    audio().playButton();
    auto& prompt = openPopup<PanelExit>(panelExitInstantiate_);
    prompt.initDelegate(PanelExit::kExit, [&prompt](const std::string& result, const std::string&) {
        // Only "close" returns to the menu. Every other result of the prompt goes on to shut down
        // the ads and quit.
        if (result == "close") return closePopup(prompt, Banner::StaysHidden);
        ads().IsShow = false;
        ads().Destroy();
        engine().quit();
    });
}

}  // namespace crayons
