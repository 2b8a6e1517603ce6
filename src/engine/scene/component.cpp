/*
 * Runs a component's life: waking, enabling and disabling, delayed calls and the end. Callbacks
 * fire only on a change of state, and flags are set before them, so that a callback may safely
 * call back into the component.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/engine.h"

namespace crayons {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    followState();
}

// Only queues the component; the teardown itself is in finish().
void Component::destroy() { engine().world.doomedComponents_.emplace_back(*this); }

void Component::invoke(const std::string& method, float delay) { invokeRepeating(method, delay, 0); }

void Component::invokeRepeating(const std::string& method, float delay, float interval) {
    // Checked here because call() looks the method up without a test.
    if (!exposes(method)) throw std::logic_error(node().path() + " cannot invoke \"" + method + "\"");
    engine().scheduler.start(*this, callLater(method, delay, interval), method);
}

void Component::cancelInvoke(const std::string& method) { engine().scheduler.stop(*this, method); }

void Component::startRoutine(Routine routine) { engine().scheduler.start(*this, std::move(routine)); }

void Component::stopRoutines() { engine().scheduler.stopAll(*this); }

void Component::call(std::string_view method, const std::any& argument) { methods_.find(method)->second(argument); }

// The name is taken by value, because the routine outlives its caller's string. With a delay of 2
// and an interval of 5 it waits 2, then 5 each time; an interval of 0 calls once.
Routine Component::callLater(std::string method, float delay, float interval) {
    do {
        co_await waitSeconds(std::exchange(delay, interval));
        guarded([&] { call(method, {}); });
    } while (interval > 0);
}

void Component::wake() {
    if (awake_ || !node_->inWorld_) return;
    awake_ = true;
    guarded([this] { awake(); });
}

void Component::followState() {
    const bool shouldRun = awake_ && enabled_ && node_->activeInTree_;
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    if (running_ && !started_) engine().world.unstarted_.emplace_back(*this);
    guarded([this] { running_ ? onEnable() : onDisable(); });
}

// Runs once, even if a callback leads back here. Disabling comes first, so onDisable() precedes
// onDestroy(), which a component that never woke does not get.
void Component::finish() {
    if (std::exchange(finishing_, true)) return;
    setEnabled(false);
    if (awake_) guarded([this] { onDestroy(); });
    markGone();
}

}  // namespace crayons
