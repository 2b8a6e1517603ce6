#pragma once

#include "app/app.h"
#include "drive/recording_host.h"
#include "drive/temp_folder.h"

namespace crayons {

/// The whole app without a window, on a virtual 60 Hz clock. Points are screen pixels from the top left.
class Driver : public Object {
public:
    static constexpr int kFramesPerSecond = 60;
    static long long framesIn(double seconds) { return std::llround(seconds * kFramesPerSecond); }

    /// What has happened. Whoever reads a list may clear it.
    struct Record {
        std::vector<HostCall> calls;
        std::vector<std::string> sounds;
        /// Errors that escaped a hook or callback.
        std::vector<std::string> errors;
    };

    /// Without a data folder it uses a fresh temporary one. A RecordingHost takes the calls on a phone
    /// platform, and on any platform in front of the host that `makeHost` gives. Only a benchmark wants a real window.
    explicit Driver(AppOptions options, const App::HostFactory& makeHost = nullptr,
                    WindowOptions::Mode window = WindowOptions::Mode::Offscreen);
    virtual ~Driver() = default;

    Record record;
    /// What the recording host answers, by method.
    std::map<std::string, HostAnswer> answers;
    /// Draw every frame, as the app does, and not only for a screenshot.
    bool drawFrames = false;

    virtual void frame();
    void wait(double seconds);

    // Each of these runs one frame.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void back();
    void message(const std::string& name, const std::string& text = "");

    /// The screen as the child sees it.
    void shot(const Path& file);

private:
    std::optional<TempFolder> scratch_;
    std::optional<App> app_;
};

/// Turns the engine's screen points into the driver's, and back.
Vec2 flipped(Vec2 point);

/// The screen box of what an object draws, or else of its collider, in the driver's coordinates.
std::optional<Rect> screenRect(const Node& node);
/// A point where a press would reach the object now; none if it has no running collider, is off screen or is covered.
std::optional<Vec2> tapPoint(const Node& node);

}  // namespace crayons
