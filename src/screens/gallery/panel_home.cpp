/*
 * Runs the gallery from arrival to departure. On start it lays out the grid, puts the scroll back
 * and begins to answer the rest reminder. A tapped picture goes through onButton to loading, which
 * locks touch, starts on the voices and opens the picture's scene; the sound path releases that
 * lock, at once or when its routine ends. Both ways out, to a picture or to the menu, save the
 * scroll and stop answering the reminder.
 */
#include "screens/gallery/panel_home.h"

#include "bridge/ad_control.h"
#include "engine/core/log.h"
#include "engine/io/web_request.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/touch_button.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/lock_screen.h"
#include "foundation/safe_area.h"
#include "foundation/saved_keys.h"
#include "foundation/sound_bank.h"
#include "screens/popups/panel_exit.h"
#include "screens/popups/panel_loading.h"

namespace crayons {
namespace {

// The default for a scroll that was never saved. init turns it into 0, the start of the row.
constexpr float kNeverScrolled = -1;
constexpr Vec3 kMoreTilt{0, 0, -30};
constexpr float kMoreTiltSeconds = 0.7f;
/// How long the touch lock outlasts the loading of a sound bank.
constexpr float kSettleSeconds = 0.1f;

// A bank that does not open leaves the current effect clips as they are. Otherwise they are
// replaced as a whole, in the order of clipNames().
void LoadSoundAsset(ByteView decrypted) {
    const auto bank = openSoundBank(decrypted);
    if (!bank) return;
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : bank->clipNames()) clips.push_back(bank->clip(name));
    audio().setEffectCanvas(clips);
}

}  // namespace

PanelHome::PanelHome() {
    expose("onMenu", &PanelHome::onMenu);
    expose("onMore", &PanelHome::onMore);
    expose("onTileDone", &PanelHome::onTileDone);
}

void PanelHome::load(const Fields& fields) {
    fields.need("bg", bg_);
    fields.need("buttons", buttons_);
    fields.need("seq", seq_);
    fields.need("panelLoadingInstantiate", panelLoadingInstantiate_);
    fields.need("panelExitInstantiate", panelExitInstantiate_);
    fields.need("panelVideoInstantiate", panelVideoInstantiate_);
    fields.need("panelWX", panelWX_);
    fields.need("buttonMore", buttonMore_);
    fields.need("buttonBack", buttonBack_);
}

void PanelHome::onEnable() {
    for (const Ref<Node>& button : buttons_) {
        button->get<TouchButton>().clicked.add(*this, [this](Node& item) { onButton(item); });
    }
}

void PanelHome::onDisable() {
    for (const Ref<Node>& button : buttons_) {
        // A button may already be gone by now, so its Ref is tested first, which onEnable does not
        // need to do.
        if (button) button->get<TouchButton>().clicked.remove(*this);
    }
}

void PanelHome::start() {
    ads().initIconAD();
    ads().IsCanShowFullVideo = false;
    setCurrentGO();
    // Gives the scroll area its visible and content lengths before init scrolls it to the saved
    // place.
    UIAlignment();
    audio().stopHaha();
    audio().playEffectCommon(kGalleryGreeting);
    audio().stopEffectCommon(kMenuGreeting);
    init();
    ads().IsCanShowRest = true;
    ads().hideBanner(true);
    answerRestReminder(*this, panelExitInstantiate_, Banner::StaysHidden);
    buttonMore_->setActive(false);
    tween::turnLocal(*buttonMore_, kMoreTilt, kMoreTiltSeconds).yoyo();
    SetSafeArea(buttonMore_->get<CameraAnchor>());
    SetSafeArea(buttonBack_->get<CameraAnchor>());
    ads().showInter();
}

void PanelHome::init() {
    if (Exchange::clone != CLONE::ORIGIN) bg_->get<Sprite>().setSprite("ck_home");
    ads().initVideo();
    ads().initFullVideo();
    layOutButtons();
    const float scroll = engine().settings.getFloat(keys::kGalleryScroll, kNeverScrolled);
    node().get<ScrollArea>().scrollTo(scroll == kNeverScrolled ? 0 : scroll);
}

void PanelHome::onButton(const Node& item) {
    ads().initVideo();
    ads().initFullVideo();
    // Cuts the prefix off the node's name, so "Canvas12" gives "12". A name shorter than the
    // prefix would make substr throw.
    canvasNum_ = item.name.substr(kPicturePrefix.size());
    loading();
}

void PanelHome::loading() {
    saveScroll();
    LockScreen::getInstance().lockAll();
    ActivityControl::Statistics("open_scene", "scene" + canvasNum_);
    // The layout reads this too: when the gallery is next built, the button of this name is the
    // one that pulses.
    Exchange::CanvasName = kPicturePrefix + canvasNum_;
    audio().playButton();
    audio().stopEffectCommon(kGalleryGreeting);
    loadSound(Exchange::pictureNumber());
    ads().hideBanner(true);
    stopAnsweringRest(*this);
    loadPictureScene(panelLoadingInstantiate_, canvasNum_);
}

void PanelHome::loadSound(int i) {
    // Only numbers below 1 fetch a bank, so 0 asks for "soundCanvas0". That branch leaves the
    // unlocking to the routine, while the other one unlocks before it returns.
    if (i < 1) return startRoutine(LoadSoundBytes(soundBankAddress("soundCanvas" + std::to_string(i))));
    // The numbered pictures have their sounds in their scenes.
    audio().playButton();
    audio().setEffectCanvas({});
    LockScreen::getInstance().unlockAll();
}

// The path is taken by value because the routine waits over several frames, long after the
// caller's temporary string is gone.
Routine PanelHome::LoadSoundBytes(std::string path) {
    WebRequest request(path, WebRequest::Reach::WebAndFiles);
    while (!request.done()) co_await nextFrame();
    // Without its bank the picture opens all the same, only without voices.
    request.error().empty() ? LoadSoundAsset(Decryption(request.bytes())) : logWarning(request.error());
    // Reached after a failed request as well, so the lock that loading took is released then too.
    co_await waitSeconds(kSettleSeconds);
    LockScreen::getInstance().unlockAll();
}

void PanelHome::onMenu() {
    stopAnsweringRest(*this);
    audio().stopEffectCommon(kGalleryGreeting);
    audio().playButton();
    saveScroll();
    loadMenuScene();
}

void PanelHome::saveScroll() const { engine().settings.set(keys::kGalleryScroll, node().get<ScrollArea>().restingX()); }

Node& PanelHome::content() const { return *node().get<ScrollArea>().content; }

}  // namespace crayons
