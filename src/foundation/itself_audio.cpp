/*
 * Plays the app's music, painting sounds, one-shot effects and in-game voices. A one-shot gets a
 * source of its own that a routine destroys when the clip has ended, while music, the paint loop
 * and voices each reuse one lasting source. playVoice() and laugh() call each other through a
 * timed call, so idle laughs follow one another until stopHaha() cancels it. load() brings the
 * first clips; setEffectCommon() overwrites numbered ones from a bank, and setEffectCanvas() fills
 * a lookup by clip name.
 */
#include "foundation/itself_audio.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"

namespace crayons {
namespace {

// Seconds of quiet after a voice before an idle laugh.
constexpr float kLaughPause = 10;
/// The paint loop stops once the finger has rested for this many frames.
constexpr int kRestFrames = 24;
constexpr float kPictureLoopVolume = 0.25f;

/// Takes the place of kGalleryGreeting from the second time on.
constexpr int kLaterGreeting = 6;
// The number playEffectCommonInGaming() ignores; in the bank's order it is the clip "normal".
constexpr int kSilentVoice = 4;
constexpr int kPictureLoop = 3;
/// How many of each the common bank holds.
constexpr std::size_t kButtonVoices = 12;
constexpr std::size_t kBankLaughs = 6;

// Numbers count from 1, so 3 gives list[2]. Zero and numbers past the end give no clip.
AudioClipPtr entry(const std::vector<AudioClipPtr>& list, int number) {
    return number >= 1 && number <= std::ssize(list) ? list[number - 1] : nullptr;
}

AudioClipPtr anyOf(std::span<const AudioClipPtr> clips) {
    return clips.empty() ? nullptr : clips[randomRange(0, static_cast<int>(clips.size()) - 1)];
}

float lengthOf(const AudioClipPtr& clip) { return clip ? clip->length() : 0; }

// The source may have been destroyed early by stopEffectCommon(), so the reference is tested again
// after the wait.
Routine dropAfter(Ref<AudioSource> source, float seconds) {
    co_await waitSeconds(seconds);
    if (source) source->destroy();
}

// Puts a bank clip at a 1-based number, which must not be 0. The list grows if needed but never
// shrinks, so entries beyond the bank's stay. A clip that cannot be read leaves an empty entry,
// which keeps the others at their numbers.
void take(const Assets& bank, const std::string& name, std::vector<AudioClipPtr>& list, std::size_t number) {
    list.resize(std::max(list.size(), number));
    try {
        list[number - 1] = bank.clip(name);
    } catch (const std::runtime_error&) {
        list[number - 1] = nullptr;
    }
}

}  // namespace

// waitToLaugh() and stopHaha() schedule and cancel the laugh by this name, so all three must
// agree.
ItselfAudio::ItselfAudio() { expose("laugh", &ItselfAudio::laugh); }

Ref<AudioSource> ItselfAudio::playOneShot(const AudioClipPtr& clip, float delay, float linger) {
    auto& source = node().add<AudioSource>();
    source.clip = clip;
    source.play(delay);
    // With a delay of 0.25, a clip of 2 seconds and no linger, the source goes after 2.25 seconds.
    startRoutine(dropAfter(source, delay + lengthOf(clip) + linger));
    return source;
}

void ItselfAudio::playPenSmile() { playOneShot(anyOf(penSmiles_)); }

// Sounds all three pen clips in a random stagger. Each delay is erased once drawn, so no two clips
// share one; there must be at least as many delays as pens.
void ItselfAudio::playSelectColorPen() {
    std::vector<float> delays{0, 0.25f, 0.15f};
    for (const AudioClipPtr& clip : pens_) {
        const auto drawn = delays.begin() + randomRange(0, static_cast<int>(delays.size()) - 1);
        playOneShot(clip, *drawn);
        delays.erase(drawn);
    }
}

void ItselfAudio::playBG(bool isPlay) {
    // A call while the music is playing changes nothing, so it does not start over.
    if (!isPlay) {
        m_AudioBG_->stop();
    } else if (!m_AudioBG_->isPlaying()) {
        m_AudioBG_->play();
    }
}

void ItselfAudio::playCanvas() {
    if (!bgCanvas_) bgCanvas_ = node().add<AudioSource>();
    bgCanvas_->clip = entry(bg_, kPictureLoop);
    bgCanvas_->setLoop(true);
    bgCanvas_->setVolume(kPictureLoopVolume);
    bgCanvas_->play();
}

void ItselfAudio::stopCanvas() {
    if (bgCanvas_) bgCanvas_->stop();
}

// Switching off only mutes the sound and ends its loop, so the clip runs out in silence and
// resumePaint() can bring it back without a restart. Switching on stops the source first, so that
// resumePaint() finds it idle and starts the new clip.
void ItselfAudio::playPaint(bool isPlay, bool isEraser) {
    if (!isPlay) {
        m_AudioPaint_->setVolume(0);
        m_AudioPaint_->setLoop(false);
        return;
    }
    m_AudioPaint_->stop();
    m_AudioPaint_->clip = isEraser ? eraser_ : paint_;
    resumePaint();
}

void ItselfAudio::resumePaint() {
    pauseCount_ = 0;
    m_AudioPaint_->setVolume(1);
    m_AudioPaint_->setLoop(true);
    if (!m_AudioPaint_->isPlaying()) m_AudioPaint_->play();
}

void ItselfAudio::pausePaint() {
    // Meant to be called once per resting frame. Only the 24th call since resumePaint() acts;
    // later ones count past it and do nothing until the count is reset.
    if (++pauseCount_ != kRestFrames) return;
    m_AudioPaint_->stop();
    playPaint(false, false);
}

// A number that is still sounding is not started twice. The greeting plays once per run of the
// app's player; after that the call is passed on to number 6, which has its own entry and its own
// check.
void ItselfAudio::playEffectCommon(int i) {
    if (effectCommonDIC_[i]) return;
    if (i == kGalleryGreeting && std::exchange(isPlayEffect2_, true)) return playEffectCommon(kLaterGreeting);
    effectCommonDIC_[i] = playOneShot(entry(effects_, i));
}

// The greeting may be sounding under either number, so both are stopped. The entry is emptied
// before its source is destroyed.
void ItselfAudio::stopEffectCommon(int i) {
    if (i == kGalleryGreeting) stopEffectCommon(kLaterGreeting);
    if (const auto source = std::exchange(effectCommonDIC_[i], {})) source->destroy();
}

// The silent number leaves the current voice and the laugh timer as they are.
void ItselfAudio::playEffectCommonInGaming(int i) {
    if (i != kSilentVoice) playVoice(entry(effects_, i));
}

// For example, 3 looks up "win3". An unknown name gives an empty clip, which still restarts the
// laugh timer.
void ItselfAudio::playCanvasWinInGaming(int i) { playVoice(effectDictionary_["win" + std::to_string(i)]); }

// Starting plays nothing yet; it only sets the first laugh for 10 seconds later.
void ItselfAudio::playInGaming(bool isStart) {
    if (isStart) return waitToLaugh(0);
    stopHaha();
    GamingSource_->clip = nullptr;
}

void ItselfAudio::stopHaha() {
    cancelInvoke("laugh");
    GamingSource_->stop();
}

void ItselfAudio::setEffectCommon(const Assets& bank) {
    std::size_t number = 0;
    // The position in this list is the effect's number: "back" becomes 3 and "eraser" 5.
    for (const char* name : {"1", "2", "back", "normal", "eraser"}) take(bank, name, effects_, ++number);
    for (number = 1; number <= kButtonVoices; ++number)
        take(bank, "canvas" + std::to_string(number), canvasButton_, number);
    for (number = 1; number <= kBankLaughs; ++number) take(bank, "haha" + std::to_string(number), haha_, number);
}

// Drops the previous set first. The clips must not be null, as their names are read; of two with
// the same name the later one stays.
void ItselfAudio::setEffectCanvas(const std::vector<AudioClipPtr>& clips) {
    effectDictionary_.clear();
    for (const AudioClipPtr& clip : clips) effectDictionary_[clip->name()] = clip;
}

void ItselfAudio::load(const Fields& fields) {
    fields.need("m_AudioBG", m_AudioBG_);
    fields.need("m_AudioPaint", m_AudioPaint_);
    fields.need("GamingSource", GamingSource_);
    const std::map<std::string, AudioClipPtr*> clips{
        {"cameraC", &cameraC},       {"win", &win},      {"buttonPress", &buttonPress},
        {"scaleTo", &scaleTo},       {"tiny", &tiny},    {"role1Smile", &role1Smile},
        {"role2Smile", &role2Smile}, {"paint", &paint_}, {"eraser", &eraser_}};
    for (const auto& [key, clip] : clips) fields.need(key, *clip);
    for (std::size_t i = 0; i < pens_.size(); ++i) {
        fields.need("penSmile" + std::to_string(i + 1), penSmiles_[i]);
        fields.need("pen" + std::to_string(i + 1), pens_[i]);
    }
    fields.need("effects", effects_);
    fields.need("haha", haha_);
    fields.need("bg", bg_);
}

void ItselfAudio::awake() { node().keepAcrossScenes(); }

void ItselfAudio::playVoice(const AudioClipPtr& clip) {
    GamingSource_->clip = clip;
    GamingSource_->play();
    waitToLaugh(lengthOf(clip));
}

// The pending laugh is cancelled first, so at most one is waiting. After a voice of 3 seconds it
// comes 13 seconds from the start.
void ItselfAudio::waitToLaugh(float after) {
    cancelInvoke("laugh");
    invoke("laugh", after + kLaughPause);
}

void ItselfAudio::laugh() {
    // If something is still sounding, the laugh is put off by another 10 seconds instead of
    // cutting in.
    if (GamingSource_->isPlaying()) return waitToLaugh(0);
    playVoice(anyOf(haha_));
}

}  // namespace crayons
