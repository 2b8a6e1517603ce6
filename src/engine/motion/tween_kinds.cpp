/*
 * Builds the kinds of tween on top of the engine's tween list. Each one hands `tweens.add` a
 * starter, which takes the tween and returns the function that writes the value for a given
 * progress. Plain values go through `change` and angles through `changeAngles`; both read the
 * starting value inside the starter, so it is the one in force when that runs. The last functions
 * look up running tweens by node and pause or end them.
 */
#include <cmath>

#include "engine/engine.h"
#include "engine/motion/tween.h"
#include "engine/render/drawable.h"

namespace crayons::tween {
namespace {

/// Exact at both ends.
template <class T>
T blend(T from, T to, float progress) {
    // Rounding in the sum can miss `to` slightly, hence the separate case. Progress is not
    // clamped: 1.1 between 0 and 10 gives 11.
    return progress == 1 ? to : from + (to - from) * progress;
}

// `read` runs once per start and `write` on each step. Both are copied into the lambdas, so they
// must not refer to locals of the caller.
template <class T, class Read, class Write>
Tween& change(Node& node, T end, float seconds, Read read, Write write) {
    return engine().tweens.add(node, seconds, [=](const Tween& tween) -> Tween::Apply {
        const T from = read();
        const T to = tween.isRelative() ? from + end : end;
        return [=](float progress) { write(blend(from, to, progress)); };
    });
}

/// `field` lives as long as `node` does.
template <class T>
Tween& changeField(Node& node, T& field, T end, float seconds) {
    return change(
        node, end, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

/// The same angles, each within half a turn of 0.
Vec3 wrapped(Vec3 degrees) { return degrees - 360.0f * glm::round(degrees / 360.0f); }

template <class Read, class Write>
Tween& changeAngles(Node& node, Vec3 end, float seconds, Read read, Write write) {
    return engine().tweens.add(node, seconds, [=](const Tween& tween) -> Tween::Apply {
        const Vec3 from = wrapped(read());
        const Vec3 difference = tween.isRelative() ? end : end - from;
        // Without a full turn the short way round is taken: from 350 to 10 starts at -10, differs
        // by 20 and ends at 10. A relative 360 would wrap to no movement at all, so a full turn
        // keeps the difference as it is.
        const Vec3 to = from + (tween.isFullTurn() ? difference : wrapped(difference));
        return [=](float progress) { write(blend(from, to, progress)); };
    });
}

// Passes through all the points; 3 points at a resolution of 10 give 1 + 2 * 10 = 21. Beyond
// either end the end point is repeated as the missing neighbour.
std::vector<Vec3> catmullRom(const std::vector<Vec3>& points, int resolution) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    // at() throws on an empty list, before `point` could clamp to a `last` of -1.
    std::vector<Vec3> curve{points.at(0)};
    for (int i = 0; i < last; ++i) {
        const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        // Step 0 would give b again, which the previous stretch already ended on.
        for (int step = 1; step <= resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    return curve;
}

// Goes by length, not by point count, so speed is even however the points are spaced. For (0,0),
// (3,0), (3,4) and a share of 0.5, `left` starts at 3.5, drops to 0.5 after the first stretch, and
// 0.5 / 4 of the second gives (3,0.5).
Vec3 pointAlong(const std::vector<Vec3>& curve, float share) {
    float left = 0;
    for (std::size_t i = 1; i < curve.size(); ++i) left += glm::distance(curve[i - 1], curve[i]) * share;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const float step = glm::distance(curve[i - 1], curve[i]);
        if (left < step) return blend(curve[i - 1], curve[i], left / step);
        left -= step;
    }
    // Reached at a share of 1 or more, so overshooting progress rests on the last point.
    return curve.back();
}

}  // namespace

Tween& move(Node& node, Vec3 worldPosition, float seconds) {
    return change(
        node, worldPosition, seconds, [&node] { return node.worldPosition(); },
        [&node](Vec3 value) { node.setWorldPosition(value); });
}

Tween& moveLocal(Node& node, Vec3 position, float seconds) {
    return changeField(node, node.position, position, seconds);
}

Tween& moveLocalX(Node& node, float x, float seconds) { return changeField(node, node.position.x, x, seconds); }

Tween& moveLocalY(Node& node, float y, float seconds) { return changeField(node, node.position.y, y, seconds); }

Tween& scale(Node& node, Vec3 scale, float seconds) { return changeField(node, node.scale, scale, seconds); }

Tween& turn(Node& node, Vec3 worldDegrees, float seconds) {
    return changeAngles(
        node, worldDegrees, seconds, [&node] { return node.worldRotation(); },
        [&node](Vec3 value) { node.setWorldRotation(value); });
}

Tween& turnLocal(Node& node, Vec3 degrees, float seconds) {
    return changeAngles(
        node, degrees, seconds, [&node] { return node.rotation; }, [&node](Vec3 value) { node.rotation = value; });
}

Tween& pathLocal(Node& node, const std::vector<Vec3>& points, int resolution, float seconds) {
    // The curve is built at the call and ignores the node's own position, so the node jumps to the
    // first point at progress 0.
    return engine().tweens.add(node, seconds, [&node, curve = catmullRom(points, resolution)](const Tween&) {
        return [&node, curve](float progress) { node.position = pointAlong(curve, progress); };
    });
}

Tween& fade(Node& node, float alpha, float seconds) {
    const Ref<Drawable> drawable = node.get<Drawable>();
    return change(
        node, alpha, seconds, [drawable] { return drawable->color.a; },
        [drawable](float value) { drawable->color.a = value; });
}

Tween& timer(Node& node, float seconds, std::function<void()> callback) {
    // The steps do nothing; the tween exists only to run out its time and then complete.
    return engine()
        .tweens.add(node, seconds, [](const Tween&) { return [](float) {}; })
        .onComplete(std::move(callback));
}

bool isLive(const Node& node) { return engine().tweens.isLive(node); }

void pause(const Node& node) {
    engine().tweens.setPaused(node, [](bool) { return true; });
}

void play(const Node& node) {
    engine().tweens.setPaused(node, [](bool) { return false; });
}

void togglePause(const Node& node) { engine().tweens.setPaused(node, std::logical_not<>()); }

void kill(const Node& node) { engine().tweens.kill(node, false); }

void complete(const Node& node) { engine().tweens.kill(node, true); }

}  // namespace crayons::tween
