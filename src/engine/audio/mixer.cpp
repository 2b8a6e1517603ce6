/*
 * Sums the playing voices into one mono stream on SDL's audio thread. play() adds a voice to the
 * list; mix() fills each buffer, scales and limits it, and drops voices that are done. The mutex
 * guards the list, while volume, loop and stop reach a voice through its own members without the
 * lock.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include <SDL.h>

#include "engine/core/log.h"

namespace crayons {
namespace {

/// About 12 ms.
constexpr int kBufferSamples = 512;

/// Leaves quiet sound alone and rounds off the peaks where several cues coincide.
float limited(float sample) {
    constexpr float kKnee = 0.75f;
    const float over = std::abs(sample) - kKnee;
    // At 1.0, `over` is 0.25 and the result 0.75 + 0.25 * tanh(1), about 0.94. Louder sums
    // approach 1 but do not pass it.
    return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

// A delay of 0.5 s becomes 22050 silent samples. The gain starts at the given volume, so there is
// no fade-in.
Voice::Voice(AudioClipPtr clip, float volume, bool loop, float delay)
    : volume(volume),
      loop(loop),
      clip_(std::move(clip)),
      decoder_(*clip_),
      silenceLeft_(std::lround(delay * kSampleRate)),
      gain_(volume) {}

bool Voice::mixInto(std::span<float> out) {
    // Read once, so that the fade and the result agree if the flag is set meanwhile. A voice
    // stopped at gain 1 falls by 1/512 a sample in a buffer of 512, which avoids a click.
    const bool stopping = stopped;
    const float ramp = ((stopping ? 0.0f : volume.load()) - gain_) / static_cast<float>(out.size());
    std::size_t at = std::min(silenceLeft_, out.size());
    silenceLeft_ -= at;
    while (at < out.size()) {
        const int room = static_cast<int>(out.size() - at);
        auto samples = decoder_.read(room);
        // Rewinds once and tries again; if there is still nothing, the voice is dropped rather
        // than looping here for ever.
        if (samples.empty() && loop) {
            decoder_.rewind();
            samples = decoder_.read(room);
        }
        if (samples.empty()) return false;
        for (const float sample : samples) out[at++] += sample * (gain_ += ramp);
    }
    return !stopping;
}

Mixer::~Mixer() {
    if (device_ == 0) return;
    // Closing the device ends the callback, which uses this object, so it must happen before the
    // members go.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::openDevice() {
    SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kBufferSamples};
    format.userdata = this;
    format.callback = [](void* mixer, Uint8* buffer, int bytes) {
        static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    };
    // As no format changes are allowed, SDL converts for the device itself and the callback can
    // count on mono floats.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) return logWarning(std::string("no sound: ") + SDL_GetError());
    // SDL opens a device paused, so this starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
}

void Mixer::setPaused(bool paused) {
    if (device_ != 0 && paused != (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED)) {
        SDL_PauseAudioDevice(device_, paused);
    }
}

std::shared_ptr<Voice> Mixer::play(const AudioClipPtr& clip, float volume, bool loop, float delay) {
    // Raised even without a device. Callers must then cope with a null voice.
    played.raise(*clip);
    if (device_ == 0) return nullptr;
    // Made before the lock is taken, so that opening the decoder does not hold up the audio
    // thread.
    auto voice = std::make_shared<Voice>(clip, volume, loop, delay);
    const std::scoped_lock lock(mutex_);
    return voices_.emplace_back(std::move(voice));
}

void Mixer::mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    {
        const std::scoped_lock lock(mutex_);
        // The predicate does the mixing; erase_if calls it exactly once for each voice.
        std::erase_if(voices_, [&](const auto& voice) { return !voice->mixInto(out); });
    }
    const float master = masterVolume;
    for (float& sample : out) sample = limited(sample * master);
}

}  // namespace crayons
