/*
 * Moves values over time by handing a progress to writer functions. Each update() first erases
 * dead tweens, then advances the playing ones, and calls completions last, when every tween that
 * finished in this frame is already marked as ended. Entries are erased nowhere else, so pointers
 * into the list stay good while callbacks add or kill tweens. A callback may also end its own
 * tween or destroy the target, which is why advance() checks live() again after onStart_.
 */
#include "engine/motion/tween.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/scheduler.h"

namespace crayons {

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // The delay is a debt on the clock: after -0.5, a step of 0.6 begins the first run at 0.1.
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::relative() {
    relative_ = true;
    return *this;
}

Tween& Tween::fullTurn() {
    fullTurn_ = true;
    return *this;
}

Tween& Tween::yoyo(int runs) {
    yoyo_ = true;
    runs_ = runs;
    return *this;
}

Tween& Tween::repeat() {
    runs_ = kForever;
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

bool Tween::advance(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ < -kTimeTolerance) return false;
    if (!apply_) {
        apply_ = begin_(*this);
        if (onStart_) guarded(onStart_);
        if (!live()) return false;
    }
    const bool done = seconds_ <= 0 || (runs_ != kForever && elapsed_ >= seconds_ * runs_ - kTimeTolerance);
    // The whole part is the run and the rest its progress. With yoyo(2) of 2 seconds each, 2.5
    // elapsed gives position 1.25, run 1, backwards, so 0.75. At the end position is 2 and run 1,
    // which gives 0: an even yoyo stops at its start value.
    const double position = done ? runs_ : std::max(elapsed_, 0.0) / seconds_;
    const double run = done ? runs_ - 1 : std::floor(position);
    const bool backwards = yoyo_ && std::fmod(run, 2) != 0;
    apply_(eased(static_cast<float>(backwards ? 1 - (position - run) : position - run)));
    return done;
}

float Tween::eased(float progress) const {
    constexpr float kOvershoot = 1.70158f;
    const float rest = 1 - progress;
    switch (ease_.value_or(yoyo_ ? Ease::InOutQuad : runs_ == 1 ? Ease::OutQuad : Ease::Linear)) {
        case Ease::Linear: break;
        case Ease::InQuad: return progress * progress;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return progress < 0.5f ? 2 * progress * progress : 1 - 2 * rest * rest;
        // Passes 1 from a progress of about 0.37 on and comes back to it at the end, so writers
        // get values above 1.
        case Ease::OutBack: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
    }
    return progress;
}

Tween& Tweens::add(Node& target, float seconds, Tween::Begin begin) {
    return tweens_.emplace_back(target, seconds, std::move(begin));
}

void Tweens::update(float seconds) {
    tweens_.remove_if([](const Tween& tween) { return !tween.live(); });
    std::vector<Tween*> finished;
    // Tweens that callbacks add meanwhile begin with the next frame.
    auto tween = tweens_.begin();
    for (auto left = tweens_.size(); left > 0; --left, ++tween) {
        if (!tween->live() || tween->paused_) continue;
        bool done = true;
        guarded([&] { done = tween->advance(seconds); });
        if (!done) continue;
        tween->ended_ = true;
        finished.push_back(&*tween);
    }
    for (const Tween* ended : finished) {
        if (ended->target_ && ended->onComplete_) guarded(ended->onComplete_);
    }
}

bool Tweens::isLive(const Node& target) { return !liveOn(target).empty(); }

void Tweens::setPaused(const Node& target, const std::function<bool(bool)>& next) {
    for (Tween* tween : liveOn(target)) tween->paused_ = next(tween->paused_);
}

void Tweens::kill(const Node& target, bool complete) {
    for (Tween* tween : liveOn(target)) {
        if (!tween->live()) continue;  // An earlier completion has ended it.
        const bool finish = complete && tween->runs_ != Tween::kForever;
        // The step makes up any delay left as well: with -0.5 elapsed and one run of 2 seconds it
        // is 2.5.
        if (finish) tween->advance(tween->seconds_ * tween->runs_ - tween->elapsed_);
        tween->ended_ = true;
        if (finish && tween->onComplete_) guarded(tween->onComplete_);
    }
}

std::vector<Tween*> Tweens::liveOn(const Node& target) {
    std::vector<Tween*> found;
    for (Tween& tween : tweens_) {
        if (tween.live() && tween.target_.get() == &target) found.push_back(&tween);
    }
    return found;
}

}  // namespace crayons
