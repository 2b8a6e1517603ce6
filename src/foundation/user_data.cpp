/*
 * Keeps the sound settings. The constructor copies the host's two saved switches into Exchange,
 * while the getters and setters go straight to the engine's settings and hold no copy.
 */
#include "foundation/user_data.h"

#include "engine/engine.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"

namespace crayons {
namespace {

int loadSwitch(const char* key) {
    constexpr int kAbsent = -1;
    Settings& settings = engine().settings;
    // A missing key is saved as 1, so a switch starts on; a stored 0 or 5 then reads as 0.
    if (settings.getInt(key, kAbsent) == kAbsent) settings.set(key, 1);
    return settings.getInt(key, kAbsent) == 1 ? 1 : 0;
}

}  // namespace

UserData& UserData::getInstance() { return engine().service<UserData>(); }

UserData::UserData() {
    Exchange::effectSound = loadSwitch(keys::kHostEffects);
    Exchange::bgSound = loadSwitch(keys::kHostMusic);
}

int UserData::EffectSound() const { return engine().settings.getInt(keys::kEffects, 0); }

void UserData::setEffectSound(int value) { engine().settings.set(keys::kEffects, value); }

int UserData::MusicSound() const { return engine().settings.getInt(keys::kMusicSound, 0); }

void UserData::setMusicSound(int value) { engine().settings.set(keys::kMusicSound, value); }

}  // namespace crayons
