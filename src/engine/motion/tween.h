#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace crayons {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

/// A change of one object over time. It reads its start value once, after its delay, and ends silently with the
/// object. Where no ease is named, a single run eases out, a yoyo eases in and out and a restarting loop is linear.
///
///     tween::moveLocalY(boat, -0.2f, 0.6f).relative().yoyo();
class Tween {
public:
    /// Writes the state at a progress from 0 to 1.
    using Apply = std::function<void(float)>;
    /// Reads the start value and returns the writer.
    using Begin = std::function<Apply(const Tween&)>;

    static constexpr int kForever = -1;

    Tween(Node& target, float seconds, Begin begin) : target_(target), seconds_(seconds), begin_(std::move(begin)) {}

    Tween& ease(Ease ease);
    Tween& delay(float seconds);
    /// The end value is added to the start value.
    Tween& relative();
    /// A turn goes through the whole difference, full turns included, instead of the shorter way.
    Tween& fullTurn();
    /// Every second run goes backwards.
    Tween& yoyo(int runs = kForever);
    /// Runs again from its start value, without end.
    Tween& repeat();
    /// Called when the delay is over.
    Tween& onStart(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    bool isRelative() const { return relative_; }
    bool isFullTurn() const { return fullTurn_; }

private:
    friend class Tweens;

    bool live() const { return target_ && !ended_; }
    /// Tells whether the tween has reached its end.
    bool advance(double seconds);
    float eased(float progress) const;

    Ref<Node> target_;
    double seconds_;
    Begin begin_;
    Apply apply_;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
    std::optional<Ease> ease_;
    /// Negative during the delay.
    double elapsed_ = 0;
    int runs_ = 1;
    bool yoyo_ = false;
    bool relative_ = false;
    bool fullTurn_ = false;
    bool paused_ = false;
    bool ended_ = false;
};

/// All tweens, updated in the order they were made. Use it through the functions of `tween` below.
class Tweens {
public:
    /// The reference is for setting the tween up, and must not be kept.
    Tween& add(Node& target, float seconds, Tween::Begin begin);
    void update(float seconds);

    bool isLive(const Node& target);
    void setPaused(const Node& target, const std::function<bool(bool)>& next);
    void kill(const Node& target, bool complete);

private:
    std::vector<Tween*> liveOn(const Node& target);

    std::list<Tween> tweens_;
};

namespace tween {

Tween& move(Node& node, Vec3 worldPosition, float seconds);
Tween& moveLocal(Node& node, Vec3 position, float seconds);
Tween& moveLocalX(Node& node, float x, float seconds);
Tween& moveLocalY(Node& node, float y, float seconds);
Tween& scale(Node& node, Vec3 scale, float seconds);
Tween& turn(Node& node, Vec3 worldDegrees, float seconds);
Tween& turnLocal(Node& node, Vec3 degrees, float seconds);
/// Moves at an even pace along a Catmull-Rom curve through local points, made of `resolution` steps a segment.
Tween& pathLocal(Node& node, const std::vector<Vec3>& points, int resolution, float seconds);
/// Fades what the object draws to an alpha.
Tween& fade(Node& node, float alpha, float seconds);
/// Only waits. It is paused and killed along with the object's other tweens.
Tween& timer(Node& node, float seconds, std::function<void()> callback);

/// Whether the object has a tween, playing or paused. One that has finished is not live inside any completion callback.
bool isLive(const Node& node);
void pause(const Node& node);
void play(const Node& node);
void togglePause(const Node& node);
/// Leaves the object where it is.
void kill(const Node& node);
/// Jumps to the end of each tween and calls its completion. An endless one is only killed.
void complete(const Node& node);

}  // namespace tween
}  // namespace crayons
