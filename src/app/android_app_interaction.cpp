/*
 * Leads from the first scene to the main menu. start() applies the configuration and then starts
 * the host, whose splash reports back to onSplash(). The menu can be reached from there, from
 * update() when the splash is not awaited, or from LoadSoundAsset(), and all of them meet in
 * ShowHome(), which acts once. Loading the common sounds runs beside this and does not hold up the
 * menu.
 */
#include "app/android_app_interaction.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/web_request.h"
#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"
#include "foundation/lock_screen.h"
#include "foundation/saved_keys.h"
#include "foundation/sound_bank.h"
#include "screens/popups/panel_exit.h"

namespace crayons {
namespace {

/// Time for the screen to turn.
constexpr float kMenuDelay = 0.3f;
constexpr int kFrameRate = 60;
// At 60 frames a second this is 0.4 seconds.
constexpr int kFallbackFrames = 24;

// A failed splash counts as over, or the app would never get past it.
bool isOver(ADSTATE splash) { return splash == ADSTATE::CLOSE || splash == ADSTATE::FAILED; }

}  // namespace

AndroidAppInteraction::AndroidAppInteraction() {
    // The names must match those used elsewhere: onSplash() invokes "ShowHome" by its string.
    expose("ShowHome", &AndroidAppInteraction::ShowHome);
    expose("loadSoundCommon", &AndroidAppInteraction::loadSoundCommon);
}

void AndroidAppInteraction::ShowHome() {
    // exchange() sets the flag and returns the old value, so the first call loads the menu and
    // later ones do nothing.
    if (!std::exchange(menuShown_, true)) loadMenuScene();
}

void AndroidAppInteraction::loadSoundCommon() { startRoutine(LoadSoundBytes(soundBankAddress("soundCommon"))); }

// The address is taken by value, because the routine goes on over many frames, long after the
// caller's string may be gone.
Routine AndroidAppInteraction::LoadSoundBytes(std::string address) {
    WebRequest request(address, WebRequest::Reach::WebAndFiles);
    while (!request.done()) co_await nextFrame();
    if (request.error().empty()) {
        LoadSoundAssetS(Decryption(request.bytes()));
    } else {
        // A missing bank is no reason to stop: the app goes on without these sounds.
        logWarning(request.error());
    }
}

void AndroidAppInteraction::LoadSoundAssetS(ByteView decryptedData) {
    // Data that does not open as a bank leaves the player as it was.
    if (const auto bank = openSoundBank(decryptedData)) audio().setEffectCommon(*bank);
}

Routine AndroidAppInteraction::LoadSoundAsset(Bytes decryptedData) {
    LoadSoundAssetS(decryptedData);
    co_await nextFrame();
    ads().setGameReady(*this, [this](ADSTATE state) {
        // Shows the menu at once, without the delay that onSplash() leaves for the screen to turn.
        if (isOver(state)) ShowHome();
    });
}

void AndroidAppInteraction::load(const Fields& fields) {
    fields.read("isDeleteData", isDeleteData_);
    fields.need("go", go_);
    fields.read("isSDK", isSDK_);
    fields.read("isReady", isReady_);
    fields.read("v", v, {"V550_ORIGIN", "V550_AD", "V560"});
    fields.read("clone", clone, {"ORIGIN", "HP1", "G1", "G2", "G3"});
}

void AndroidAppInteraction::start() {
    // Comes first, since it would otherwise wipe the choice of girl or boy stored just below.
    if (isDeleteData_) engine().settings.deleteAll();
    Exchange::Version = v;
    Exchange::clone = clone;
    if (clone == CLONE::G1) engine().settings.set(keys::kSex, "girl");
    // The other clones leave the saved choice alone.
    if (clone == CLONE::G2 || clone == CLONE::G3) engine().settings.set(keys::kSex, "boy");
    ActivityControl::isSDK = isSDK_;
    PanelExit::isSDK = isSDK_;
    Exchange::all2ToB = go_->tag;
    engine().targetFrameRate = kFrameRate;
    // This object has to outlive the first scene, because the splash may report after the menu has
    // loaded.
    node().keepAcrossScenes();
    LockScreen::getInstance().init();
    if (engine().platform() == Platform::Android) engine().screen.orientation = Orientation::Portrait;
    // Screens lay themselves out once, as they start, so none may start while a late splash has the screen upright.
    engine().sceneChanging.add(*this, [] { engine().screen.orientation = Orientation::Landscape; });
    // Last, because the answer may lead on to the menu, which relies on all that is set above.
    ads().setGameReady(*this, [this](ADSTATE state) { onSplash(state); });
}

void AndroidAppInteraction::update() {
    if (!isReady_) return;
    // While the screen is upright or square, frames 1 to 23 wait; frame 24 goes on whatever the
    // shape. A wide screen goes on at once.
    if (++framesWaited_ < kFallbackFrames && engine().screen.aspect() <= 1) return;
    isReady_ = false;
    ShowHome();
}

void AndroidAppInteraction::onSplash(ADSTATE state) {
    if (!isOver(state)) return;
    // On every platform, because the host's splash may have asked for portrait on any.
    engine().screen.orientation = Orientation::Landscape;
    // Waits for the turn asked for above. If the splash reports its end twice, ShowHome() ignores
    // the second call.
    invoke("ShowHome", kMenuDelay);
}

}  // namespace crayons
