#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace crayons {

using Texts = std::vector<std::string>;
using Calls = std::vector<HostArguments>;

inline constexpr IVec2 k4By3{1024, 768}, k3By2{1152, 768}, k16By9{1280, 720}, k21By9{1680, 720};

struct Launch {
    IVec2 size = k16By9;
    /// A phone has a recording host; the desktop has none.
    Platform platform = Platform::Android;
    VERSION variant = VERSION::V550_ORIGIN;
    CLONE clone = CLONE::ORIGIN;
    IVec2 cutout{0};
    /// Name one to start the app again on the same works and settings.
    Path data;
    std::uint32_t seed = 1;
    /// Stay in the first scene instead of going on to the menu.
    bool holdSplash = false;
    App::HostFactory host;
    WindowOptions::Mode window = WindowOptions::Mode::Offscreen;
};

/// The app at its main menu, for a test to play with. Any error that escapes a hook fails the test.
///
/// Objects are named by the end of their path: "buttonBack", "item3/target".
class TestApp : public Driver {
public:
    explicit TestApp(const Launch& setup = {});
    ~TestApp() override;

    const std::string& scene() const { return engine().sceneName(); }
    /// Jumps straight to a scene.
    void open(const std::string& sceneName);
    void openPicture(int picture);

    /// A shown object if there is one, else a hidden one. object() throws where find() gives none.
    Node* find(const std::string& name) const;
    Node& object(const std::string& name) const;
    bool shown(const std::string& name) const;
    bool canTap(const std::string& name) const;

    /// A real press and release. Throws if no press could reach the object.
    void tap(const std::string& name);
    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frames = 10);

    /// The arguments of each recorded call of a host method.
    std::vector<HostArguments> callsOf(const std::string& method) const;
    /// How often a clip has started.
    long heard(const std::string& clip) const { return std::ranges::count(record.sounds, clip); }
};

std::ostream& operator<<(std::ostream& out, const HostCall& call);
std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

}  // namespace crayons
