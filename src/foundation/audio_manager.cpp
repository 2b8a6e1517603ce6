/*
 * Passes the app's sound requests on to the ItselfAudio of the object tagged "audio", and drops
 * effects while Exchange::effectSound is not 1. Music, the canvas loop, the idle laughs and the
 * calls that stop a sound go through whatever the setting. It is read afresh at each request, so
 * switching it off does not by itself end a sound that is already playing.
 */
#include "foundation/audio_manager.h"

#include "engine/engine.h"
#include "foundation/exchange.h"
#include "foundation/itself_audio.h"

namespace crayons {
namespace {

bool effectsOn() { return Exchange::effectSound == 1; }

}  // namespace

AudioManagerScript& AudioManagerScript::getInstance() { return engine().service<AudioManagerScript>(); }

// The tagged object must be in the world before this is constructed, since player_ is looked up
// only here.
AudioManagerScript::AudioManagerScript() : player_(Ref(engine().world.findWithTag("audio"))->get<ItselfAudio>()) {}

void AudioManagerScript::playBG(bool isPlay) { player_->playBG(isPlay); }

void AudioManagerScript::playCanvas() { player_->playCanvas(); }

void AudioManagerScript::stopCanvas() { player_->stopCanvas(); }

// Unmuting sets the volume to 1, not to what it was before.
void AudioManagerScript::muteall(bool isMute) {
    if (engine().platform() == Platform::IPhone) engine().mixer.masterVolume = isMute ? 0 : 1;
}

void AudioManagerScript::playButton(float linger) {
    if (effectsOn()) player_->playOneShot(player_->buttonPress, 0, linger);
}

void AudioManagerScript::playWin() {
    if (effectsOn()) player_->playOneShot(player_->win);
}

void AudioManagerScript::playTiny() {
    if (effectsOn()) player_->playOneShot(player_->tiny);
}

void AudioManagerScript::playScaleTo() {
    if (effectsOn()) player_->playOneShot(player_->scaleTo);
}

void AudioManagerScript::playCamera() {
    if (effectsOn()) player_->playOneShot(player_->cameraC);
}

void AudioManagerScript::playPenSmile() {
    if (effectsOn()) player_->playPenSmile();
}

// Any number other than 1 gets the second role's sound.
void AudioManagerScript::playRoleSmile(int i) {
    if (effectsOn()) player_->playOneShot(i == 1 ? player_->role1Smile : player_->role2Smile);
}

void AudioManagerScript::playSelectColorPen() {
    if (effectsOn()) player_->playSelectColorPen();
}

// A stop passes even with effects off, so that a loop begun before the switch can still be ended.
void AudioManagerScript::playPaint(bool isPlay, bool isEraser) {
    if (effectsOn() || !isPlay) player_->playPaint(isPlay, isEraser);
}

// With effects off, neither this nor pausePaint() reaches the player; playPaint(false, ...) still
// does.
void AudioManagerScript::resumePaint() {
    if (effectsOn()) player_->resumePaint();
}

void AudioManagerScript::pausePaint() {
    if (effectsOn()) player_->pausePaint();
}

void AudioManagerScript::playEffectCommon(int i) {
    if (effectsOn()) player_->playEffectCommon(i);
}

void AudioManagerScript::stopEffectCommon(int i) { player_->stopEffectCommon(i); }

void AudioManagerScript::playEffectCommonInGaming(int i) {
    if (effectsOn()) player_->playEffectCommonInGaming(i);
}

void AudioManagerScript::playCanvasWinInGaming(int i) {
    if (effectsOn()) player_->playCanvasWinInGaming(i);
}

// A start is passed on too while effects are off; the setting is not consulted here.
void AudioManagerScript::playInGaming(bool isStart) { player_->playInGaming(isStart); }

void AudioManagerScript::stopHaha() { player_->stopHaha(); }

void AudioManagerScript::setEffectCommon(const Assets& bank) { player_->setEffectCommon(bank); }

void AudioManagerScript::setEffectCanvas(const std::vector<AudioClipPtr>& clips) { player_->setEffectCanvas(clips); }

}  // namespace crayons
