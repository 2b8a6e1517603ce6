#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace crayons {

/// Plays clips of frames on its object's Sprite. The first clip is the default one.
class SpriteAnimator final : public Component {
public:
    /// Called when a clip that does not loop has ended.
    std::function<void()> onCompleted;

    /// Plays the default clip, or a named one, from its start.
    void play() { begin(0, 0); }
    void play(const std::string& clipName);
    /// Plays the current clip from a frame, counted from 0.
    void playFromFrame(int frame) { begin(clip_, frame); }
    /// Stays on the frame it is showing.
    void stop() { playing_ = false; }
    void stopAndResetFrame();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    bool paused() const { return paused_; }
    /// A paused animator still counts as playing its clip.
    bool playing() const { return playing_; }
    bool isPlaying(const std::string& clipName) const { return playing_ && clips_[clip_].name == clipName; }

    void load(const Fields& fields) override;

private:
    struct Clip {
        std::string name;
        float fps = 15;
        bool loop = true;
        std::vector<SpriteFrame> frames;

        void load(const Fields& fields);
    };

    void onEnable() override;
    void update() override;
    void begin(std::size_t clip, int frame);
    void showFrame();

    std::vector<Clip> clips_;
    std::size_t clip_ = 0;
    /// In frames of the clip.
    float position_ = 0;
    bool autoplay_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace crayons
