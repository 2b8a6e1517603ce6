#pragma once

#include <ctime>
#include <typeindex>
#include <variant>

#include "engine/audio/mixer.h"
#include "engine/core/event_bus.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/io/assets.h"
#include "engine/io/settings.h"
#include "engine/motion/scheduler.h"
#include "engine/motion/tween.h"
#include "engine/render/font.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/world.h"
#include "engine/widgets/touches.h"
#include "engine/window.h"

namespace crayons {

/// Everything that comes in from outside, so that a run can be repeated exactly.
struct EngineOptions {
    WindowOptions window;
    /// The pixels lost to cut-outs at the left and the right edge.
    IVec2 cutout{0};
    Platform platform = Platform::Desktop;
    /// The read-only data folder.
    Path assetFolder;
    /// The persistent data folder; it is made if missing.
    Path dataFolder;
    std::uint32_t seed = 0;
    /// The date and time at launch.
    std::time_t launchTime = 0;
};

/// The engine's parts, and the order in which a frame runs them. One exists at a time: see engine().
/// Everything in it belongs to the main thread.
class Engine {
    // First, so that the window outlives all that draws in it.
    const EngineOptions options_;
    std::unique_ptr<Window> window_;

public:
    /// Throws, saying why, if there is no display or the data folder cannot be written.
    Engine(EngineOptions options, Registry components);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    const Registry registry;
    Screen screen;
    Camera camera{screen};
    Input input;
    Touches touches;
    Assets assets;
    Font font;
    Settings settings;
    Mixer mixer;
    Random random;
    /// Emptied at every scene load.
    EventBus events;
    World world;
    Scheduler scheduler;
    Tweens tweens;

    /// Raised before anything else runs in a frame.
    Signal<> frameBegan;
    /// Raised when the old scene is gone and before the new one wakes.
    Signal<> sceneChanging;
    /// The last chance to save for a scene that is about to end without its own doing: raised by run() as it ends,
    /// and by whoever replaces a scene from outside.
    Signal<> closing;

    int targetFrameRate = 60;
    /// Otherwise frames and sound stand still while the window is minimised.
    bool runInBackground = true;

    Platform platform() const { return options_.platform; }
    const Path& assetFolder() const { return options_.assetFolder; }
    const Path& dataFolder() const { return options_.dataFolder; }

    /// Seconds of frames since launch, and the length of this frame.
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    std::time_t dateAndTime() const { return options_.launchTime + static_cast<std::time_t>(time_ + skippedTime_); }

    const std::string& sceneName() const { return sceneName_; }
    /// Takes effect at the end of the frame. A scene that cannot be read is reported, and the old one stays.
    void loadScene(std::string name) { nextScene_ = std::move(name); }
    void loadScene(Scene scene) { nextScene_ = std::move(scene); }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// The one instance of a process-wide service, made on first use and kept for as long as the engine.
    template <class T>
    T& service() {
        auto& slot = services_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// Runs one frame without drawing it.
    void step(float seconds);
    /// Shows the current state in the window, unless it looks as it did last time.
    void draw();
    /// Runs frames in real time until quit() or until the window is closed.
    void run();
    /// The screen as it looks now.
    Image screenshot(Passes passes);
    /// Off screen it is opened only when first needed.
    Window& window();

private:
    void switchScene();
    void freeDead();

    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::variant<std::monostate, std::string, Scene> nextScene_;
    std::string sceneName_;
    double time_ = 0;
    /// Real time that frames did not count, because the machine stalled or slept.
    double skippedTime_ = 0;
    float deltaTime_ = 0;
    bool quitRequested_ = false;
};

Engine& engine();

/// Makes an object from a template, named after it with "(Clone)" added, as a root or under a parent.
Node& instantiate(const ObjectTemplate& source);
Node& instantiate(const ObjectTemplate& source, Node& parent);

/// Both bounds are included.
inline int randomRange(int low, int high) { return engine().random.range(low, high); }
inline float randomRange(float low, float high) { return engine().random.range(low, high); }

}  // namespace crayons
