/*
 * Steps the engine frame by frame under outside control and gathers what the app does meanwhile.
 * The constructor completes the settings, hooks up the recorders and starts the app. An input
 * method hands one event to the engine and then runs a frame, so that the app can respond to it.
 * Engine points count upwards from the bottom, so points pass through flipped on their way in and
 * out.
 */
#include "drive/driver.h"

#include <cmath>

#include "app/folders.h"
#include "engine/core/log.h"
#include "engine/image/codec.h"
#include "engine/input/box_collider.h"
#include "engine/render/drawable.h"

namespace crayons {
namespace {

/// The first of January 2025, so that the names of saved works begin alike in every run.
constexpr std::time_t kLaunchTime = 1735732800;

Rect onScreen(const Node& node, const Rect& local) {
    return (engine().camera.worldToScreen() * node.toWorld()).bounds(local);
}

/// A crayon is picked through the strip's own collider, which lies in front of it.
bool reaches(Vec2 point, const Node& node) {
    const auto hits = raycastAll(point);
    if (hits.empty()) return false;
    // Anything but a crayon must itself be the front hit. A crayon may also lie under the collider
    // of one of its ancestors, but then it must be the first crayon hit, or the press belongs to a
    // neighbour.
    if (node.tag != "colorButton" || !node.isWithin(*hits.front())) return hits.front() == &node;
    const auto crayon = std::ranges::find(hits, node.tag, &Node::tag);
    return crayon != hits.end() && *crayon == &node;
}

}  // namespace

Driver::Driver(AppOptions options, const App::HostFactory& makeHost, WindowOptions::Mode window) {
    EngineOptions& setup = options.engine;
    setup.window.mode = window;
    setup.launchTime = kLaunchTime;
    if (setup.assetFolder.empty()) setup.assetFolder = findAssetFolder();
    if (setup.dataFolder.empty()) setup.dataFolder = scratch_.emplace().path();
    answers["getFilesDir"] = std::filesystem::absolute(setup.dataFolder).string();
    // Added before the app exists, so that errors during its start are recorded too.
    escapedErrors().add(*this, [this](std::string_view error) { record.errors.emplace_back(error); });

    app_.emplace(options, [&]() -> std::unique_ptr<Host> {
        engine().mixer.played.add(*this, [this](const AudioClip& clip) { record.sounds.push_back(clip.name()); });
        if (!makeHost && setup.platform == Platform::Desktop) return nullptr;
        return std::make_unique<RecordingHost>(record.calls, answers, makeHost ? makeHost() : nullptr);
    });
}

void Driver::frame() {
    engine().step(1.0f / kFramesPerSecond);
    if (drawFrames) engine().draw();
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: 0.02 seconds are 1.2 frames and give one, 0.008 seconds are 0.48 and
    // give none.
    for (auto frames = framesIn(seconds); frames > 0; --frames) frame();
}

void Driver::down(Vec2 point) {
    engine().input.press(Input::kMouse, flipped(point));
    frame();
}

void Driver::move(Vec2 point) {
    engine().input.move(Input::kMouse, flipped(point));
    frame();
}

void Driver::up() {
    engine().input.release(Input::kMouse);
    frame();
}

void Driver::back() {
    engine().input.pressKey(KeyCode::Escape);
    frame();
}

void Driver::message(const std::string& name, const std::string& text) {
    guarded([&] { sendHostMessage(name, text); });
    frame();
}

void Driver::shot(const Path& file) { writeFile(file, encodePng(engine().screenshot(Passes::All))); }

Vec2 flipped(Vec2 point) { return {point.x, static_cast<float>(engine().screen.size().y) - point.y}; }

std::optional<Rect> screenRect(const Node& node) {
    const auto* drawable = node.tryGet<Drawable>();
    const auto* collider = node.tryGet<BoxCollider>();
    if (drawable && (!drawable->enabled() || drawable->bounds().empty())) drawable = nullptr;
    if (!drawable && !collider) return std::nullopt;
    const Rect box = onScreen(node, drawable ? drawable->bounds() : collider->bounds());
    // Only the centre is flipped, since flipping both corners would swap top and bottom.
    return Rect::around(flipped(box.center()), box.size());
}

std::optional<Vec2> tapPoint(const Node& node) {
    const auto* collider = node.tryGet<BoxCollider>();
    if (!collider || !collider->running()) return std::nullopt;
    const Rect screen{{0, 0}, engine().screen.size()};
    const Rect box = onScreen(node, collider->bounds()).intersected(screen);
    if (box.empty()) return std::nullopt;

    // From the middle outwards.
    constexpr std::array kShares{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            // On a box from 0 to 100 each row tries x at 50, 35, 65, 20, 80, 5 and 95. Rounding
            // can push a point onto the screen's far edge, hence the check against the screen.
            const Vec2 point = glm::round(box.min + box.size() * Vec2{x, y});
            if (screen.contains(point) && reaches(point, node)) return flipped(point);
        }
    }
    return std::nullopt;
}

}  // namespace crayons
