#pragma once

#include <optional>

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace crayons {

/// Plays one clip at a time. isPlaying() follows the engine's clock, so it holds without a sound card.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;

    /// Starts the clip from its beginning. Without a clip it only stops.
    void play(float delay = 0);
    void stop();
    bool isPlaying() const;

    void setVolume(float volume);
    /// Switched off while playing, the clip runs to its end.
    void setLoop(bool loop);

    void load(const Fields& fields) override;

private:
    /// The current pass through the clip, on the engine's clock.
    struct Run {
        double start;
        double length;
    };

    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

    std::optional<Run> run_;
    std::shared_ptr<Voice> voice_;
    float volume_ = 1;
    bool loop_ = false;
    bool autoplay_ = false;
};

}  // namespace crayons
