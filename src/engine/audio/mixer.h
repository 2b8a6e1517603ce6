#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"

namespace crayons {

/// One playing of a clip. The main thread steers it through the atomics while the sound thread mixes it.
class Voice {
public:
    Voice(AudioClipPtr clip, float volume, bool loop, float delay);

    std::atomic<float> volume;
    std::atomic<bool> loop;
    /// Fades out within one buffer, so that a cut does not click.
    std::atomic<bool> stopped = false;

    /// Adds its next samples. False once it has ended.
    bool mixInto(std::span<float> out);

private:
    AudioClipPtr clip_;
    ClipDecoder decoder_;
    std::size_t silenceLeft_;
    float gain_;
};

/// The sound card, if there is one. Nothing else in the engine depends on whether there is.
class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    std::atomic<float> masterVolume = 1;
    /// Hears every clip that starts.
    Signal<const AudioClip&> played;

    /// Without a sound card it logs why and stays silent.
    void openDevice();
    /// Holds all voices where they are.
    void setPaused(bool paused);
    /// None without a sound card.
    std::shared_ptr<Voice> play(const AudioClipPtr& clip, float volume, bool loop, float delay);

private:
    void mix(std::span<float> out);

    std::uint32_t device_ = 0;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace crayons
