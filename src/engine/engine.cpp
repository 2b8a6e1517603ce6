/*
 * Puts the engine's parts together and drives them frame by frame. run polls the window, measures
 * time and calls step and draw; step runs input, hooks, world, tweens and routines in a fixed
 * order, and leaves scene changes and the freeing of dead objects to its end. The free functions
 * reach the engine through one pointer, set once its members are made and cleared last in its
 * destructor.
 */
#include "engine/engine.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/heap.h"

namespace crayons {
namespace {

/// A longer frame counts as this long, so that nothing jumps after a stall.
constexpr float kLongestFrame = 0.1f;
/// How far a finger may wander and still tap: 10 pixels on a screen 720 high.
constexpr float kSlopPerHeight = 10.0f / 720;
// Also the longest wait before a restored window is noticed.
constexpr std::chrono::milliseconds kBackgroundNap{100};

Engine* current = nullptr;

// Absolute paths keep their meaning if the working directory changes later. Making a folder that
// already exists reports no error, so access then tests whether files can be made in it.
EngineOptions withUsableFolders(EngineOptions options) {
    options.assetFolder = std::filesystem::absolute(options.assetFolder);
    options.dataFolder = std::filesystem::absolute(options.dataFolder);
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (!error && ::access(options.dataFolder.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    if (error) throw std::system_error(error, "cannot write to the data folder " + options.dataFolder.string());
    return options;
}

/// What must be in place before any part of the engine is made.
EngineOptions prepareProcess(EngineOptions options) {
    static std::once_flag once;
    // Once per process, even if engines follow one another; the folders are checked for each.
    std::call_once(once, prepareHeap);
    return withUsableFolders(std::move(options));
}

}  // namespace

// Members are made in the order the class declares them, so prepareProcess runs before all others,
// and the screen can ask the window for its size.
Engine::Engine(EngineOptions options, Registry components)
    : options_(prepareProcess(std::move(options))),
      window_(options_.window.mode == WindowOptions::Mode::Offscreen ? nullptr
                                                                     : std::make_unique<Window>(options_.window)),
      registry(std::move(components)),
      screen(window_ ? window_->openingSize() : options_.window.size, options_.cutout),
      input(kSlopPerHeight * static_cast<float>(screen.size().y)),
      assets(options_.assetFolder),
      font(options_.assetFolder / "fonts/text.ttc"),
      settings(options_.dataFolder / "settings.db"),
      random(options_.seed) {
    // A throw here runs no destructor, so `current` still points to the first engine.
    if (current) throw std::logic_error("there is an engine already");
    current = this;
    if (window_) mixer.openDevice();
}

// Done here and not left to the members' own destructors, so that code run by the teardown still
// finds every part, and engine() still answers.
Engine::~Engine() {
    world.clearAll();
    freeDead();
    services_.clear();
    scheduler.sweep();
    current = nullptr;
}

void Engine::step(float seconds) {
    deltaTime_ = seconds;
    time_ += seconds;
    input.beginFrame();
    scheduler.beginFrame();
    guarded([this] { frameBegan.raise(); });
    world.startPending();
    guarded([this] { touches.dispatch(input); });
    world.update();
    tweens.update(seconds);
    scheduler.resumeAll();

    world.startPending();
    world.destroyDoomed();
    guarded([this] { switchScene(); });
    freeDead();
}

void Engine::draw() { window().show(collectDrawList(world.root(), camera, screen.size(), Passes::All)); }

void Engine::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    // Worked out anew each frame, so a new rate applies at once; 60 gives 16666666 ns. The rate
    // must not be 0, as this is an integer division.
    const auto period = [this] { return std::chrono::nanoseconds(std::chrono::seconds(1)) / targetFrameRate; };

    auto due = Clock::now();
    // One period back, so that the first frame does not have a length near zero.
    auto last = due - period();
    while (!quitRequested_ && window().pollEvents(input, screen.size())) {
        const bool asleep = !runInBackground && window().inBackground();
        mixer.setPaused(asleep);
        if (asleep) {
            std::this_thread::sleep_for(kBackgroundNap);
            continue;
        }
        const auto now = Clock::now();
        const float elapsed = Seconds(now - std::exchange(last, now)).count();
        // A frame after 5 seconds asleep steps by 0.1 and adds 4.9 here, which keeps dateAndTime()
        // right. `last` stands still during naps, so they are counted too.
        skippedTime_ += std::max(0.0f, elapsed - kLongestFrame);
        step(std::min(elapsed, kLongestFrame));
        draw();
        // A late frame moves the schedule to now, so no burst of short frames follows to catch up.
        due = std::max(due + period(), Clock::now());
        std::this_thread::sleep_until(due);
    }
    guarded([this] { closing.raise(); });
}

Image Engine::screenshot(Passes passes) {
    return window().capture(collectDrawList(world.root(), camera, screen.size(), passes));
}

Window& Engine::window() {
    if (!window_) window_ = std::make_unique<Window>(options_.window);
    return *window_;
}

void Engine::switchScene() {
    // Emptied first, so a scene that fails to load is not tried again each frame, and a request
    // made during the switch waits for the next one.
    auto next = std::exchange(nextScene_, {});
    // May throw, so it comes before anything of the old scene is cleared.
    if (const auto* name = std::get_if<std::string>(&next)) next = readScene(assets, registry, *name);
    const auto* scene = std::get_if<Scene>(&next);
    if (!scene) return;

    // While the old scene still holds its memory, which the new one is about to reuse.
    trimHeap();
    world.clearScene();
    // Must come before the new objects are adopted, or listeners they add would be lost.
    events.clear();
    sceneName_ = scene->name;
    camera.settings = scene->camera;
    // Guarded on its own, so that a failing handler does not keep the new scene out. Handlers
    // already see the new name and camera.
    guarded([this] { sceneChanging.raise(); });
    world.adoptScene(*scene->objects);
    world.startPending();
    world.destroyDoomed();
}

void Engine::freeDead() {
    // Routines first: their locals may still refer to the objects they belonged to.
    scheduler.sweep();
    world.freeDead();
}

Engine& engine() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

Node& instantiate(const ObjectTemplate& source) { return instantiate(source, engine().world.root()); }

Node& instantiate(const ObjectTemplate& source, Node& parent) {
    // Read in full before the parent is touched, so a template that fails to read leaves no
    // partial copy there.
    auto node = readTemplate(engine().assets, engine().registry, source);
    node->name += "(Clone)";
    return parent.adopt(std::move(node));
}

}  // namespace crayons
