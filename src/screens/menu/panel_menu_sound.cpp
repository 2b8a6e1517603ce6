/*
 * Keeps the music and effects switches in step in three places: the Exchange flags, the saved
 * settings and the button sprites. initSound() gives both flags their starting value, the tap
 * handlers flip them from there, and each change ends in showSoundSwitches().
 */
#include "engine/engine.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"
#include "screens/menu/panel_menu.h"

namespace crayons {
namespace {

constexpr int kNeverSaved = -1;

bool musicOn() { return Exchange::bgSound == 1; }
bool effectsOn() { return Exchange::effectSound == 1; }

void switchMusic(bool on) {
    Exchange::bgSound = on;
    engine().settings.set(keys::kMusic, Exchange::bgSound);
    audio().playBG(on);
}

void switchEffects(bool on) {
    Exchange::effectSound = on;
    engine().settings.set(keys::kEffects, Exchange::effectSound);
    on ? audio().playEffectCommon(kMenuGreeting) : audio().stopEffectCommon(kMenuGreeting);
}

void showSwitch(Sprite& button, const std::string& sprite, bool on) {
    button.setSprite(on ? sprite : sprite + "_mute");
}

}  // namespace

void PanelMenu::initSound() {
    // Both switches follow the saved music switch, whatever they were before.
    const int saved = engine().settings.getInt(keys::kMusic, kNeverSaved);
    // A first run, with nothing saved, counts as on; a saved 0 is off.
    const bool on = saved == 1 || saved == kNeverSaved;
    switchMusic(on);
    switchEffects(on);
    audio().stopEffectCommon(kGalleryGreeting);
    showSoundSwitches();
}

void PanelMenu::onSound() {
    audio().playButton();
    switchMusic(!musicOn());
    // Each switch is flipped from its own value, so if only the music was on, afterwards only the
    // effects are.
    switchEffects(!effectsOn());
    showSoundSwitches();
}

void PanelMenu::onButtonBg() {
    audio().playButton();
    switchMusic(!musicOn());
    showSoundSwitches();
}

void PanelMenu::onButtonEffect() {
    audio().playButton();
    switchEffects(!effectsOn());
    showSoundSwitches();
}

void PanelMenu::showSoundSwitches() const {
    // The combined button uses the effects picture but shows the state of the music.
    showSwitch(*buttonSoundAll_, "ck_button_effect", musicOn());
    showSwitch(*bgSound_, "ck_button_music", musicOn());
    showSwitch(*effectSound_, "ck_button_effect", effectsOn());
}

}  // namespace crayons
