/*
 * Pairs a timetable on the engine's clock with a voice in the mixer. isPlaying() goes by run_ and
 * not by voice_, which is null when there is no sound device.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace crayons {

void AudioSource::play(float delay) {
    stop();
    if (!clip || clip->length() <= 0) return;
    run_ = Run{engine().time() + delay, clip->length()};
    voice_ = engine().mixer.play(clip, volume_, loop_, delay);
}

void AudioSource::stop() {
    run_.reset();
    // The mixer shares the voice, so the flag still reaches it after this pointer is gone.
    if (const auto voice = std::exchange(voice_, nullptr)) voice->stopped = true;
}

bool AudioSource::isPlaying() const { return run_ && (loop_ || engine().time() < run_->start + run_->length); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) voice_->volume = volume_;
}

void AudioSource::setLoop(bool loop) {
    if (isPlaying()) {
        // Moves the start to the current pass: begun at 10 with length 4, at time 19 it becomes
        // 18, so without the loop the clip ends at 22. During the delay the quotient is negative
        // and the start stays.
        run_->start += std::max(0.0, std::floor((engine().time() - run_->start) / run_->length)) * run_->length;
    } else {
        // Drops a run that has ended; otherwise switching the loop on would make isPlaying() true
        // again.
        stop();
    }
    loop_ = loop;
    if (voice_) voice_->loop = loop;
}

void AudioSource::load(const Fields& fields) {
    fields.read("clip", clip);
    fields.read("loop", loop_);
    fields.read("volume", volume_);
    fields.read("autoplay", autoplay_);
    setVolume(volume_);
}

void AudioSource::onEnable() {
    if (autoplay_) play();
}

}  // namespace crayons
