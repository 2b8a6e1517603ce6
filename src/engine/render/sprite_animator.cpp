/*
 * Advances through a clip's frames with the engine's time and puts the current one on the Sprite
 * of the same node. Starting a clip in any way goes through begin(), which shows its frame at
 * once, and update() then moves the position on until a clip that does not loop runs out.
 */
#include "engine/render/sprite_animator.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace crayons {

void SpriteAnimator::play(const std::string& clipName) {
    const auto found = std::ranges::find(clips_, clipName, &Clip::name);
    if (found == clips_.end()) throw std::runtime_error(node().path() + " has no clip \"" + clipName + "\"");
    begin(found - clips_.begin(), 0);
}

void SpriteAnimator::stopAndResetFrame() {
    begin(clip_, 0);
    // Has to follow begin(), which sets the animator playing.
    stop();
}

void SpriteAnimator::load(const Fields& fields) {
    fields.need("clips", clips_);
    fields.read("autoplay", autoplay_);
    if (clips_.empty()) throw std::runtime_error("clips: empty");
    auto& sprite = node().get<Sprite>();
    if (!sprite.frame.texture) sprite.frame = clips_[0].frames[0];
}

void SpriteAnimator::Clip::load(const Fields& fields) {
    fields.read("name", name);
    fields.read("fps", fps);
    fields.read("loop", loop);
    if (fields.isText("frames")) {
        std::string family;
        fields.need("frames", family);
        // Frames are numbered from 0 without gaps: "run" takes "run/0", "run/1" and so on up to
        // the first that is missing.
        const auto next = [&] { return family + "/" + std::to_string(frames.size()); };
        while (fields.assets().hasSprite(next())) frames.push_back(fields.assets().sprite(next()));
    } else {
        fields.need("frames", frames);
    }
    if (frames.empty() || fps <= 0) throw std::runtime_error("a clip needs frames and a positive fps");
}

void SpriteAnimator::onEnable() {
    // Starts the default clip from its beginning each time the animator is enabled.
    if (autoplay_) play();
}

void SpriteAnimator::update() {
    if (!playing_ || paused_) return;
    const Clip& clip = clips_[clip_];
    const auto length = static_cast<float>(clip.frames.size());
    position_ += engine().deltaTime() * clip.fps;
    // Keeps the fraction, so the speed stays even: 10.5 in a clip of 10 frames becomes 0.5.
    if (clip.loop) position_ = std::fmod(position_, length);
    showFrame();
    if (position_ < length) return;
    // Cleared before the callback, which may start another clip that must stay playing.
    playing_ = false;
    // A copy, because the callback may replace itself.
    if (const auto completed = onCompleted) completed();
}

void SpriteAnimator::begin(std::size_t clip, int frame) {
    clip_ = clip;
    position_ = static_cast<float>(frame);
    playing_ = true;
    paused_ = false;
    showFrame();
}

void SpriteAnimator::showFrame() {
    const auto& frames = clips_.at(clip_).frames;
    // The position can reach or pass the clip's length, and then the last frame stays.
    node().get<Sprite>().frame = frames[std::min(static_cast<std::size_t>(position_), frames.size() - 1)];
}

}  // namespace crayons
