// The real program, in a real window on a virtual X display, worked with a real mouse and keyboard.

#include <thread>

#include "engine/core/text.h"
#include "foundation/saved_keys.h"
#include "support/test_app.h"
#include "window/child_process.h"

namespace crayons {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Words = std::vector<std::string>;

/// Generous, because only a failing test ever waits it out.
constexpr auto kPatience = 60s;

bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::optional<int> statusOf(ChildProcess& process) {
    eventually([&] { return process.exitStatus().has_value(); });
    return process.exitStatus();
}

/// The command that starts the app, silently, on an X display or, if that is empty, on none.
Words crayonsOn(const std::string& display, const Path& data) {
    const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "crayons";
    return {"env", "DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", program, "--data", data};
}

class VirtualDisplay {
public:
    VirtualDisplay() {
        // The server picks a free number, and writes it on a line of its own once it is ready.
        const bool ready = eventually([&] {
            for (const std::string& line : split(server_.output(), '\n')) {
                if (parseInt(line)) name_ = ':' + line;
            }
            return !name_.empty();
        });
        if (!ready) throw std::runtime_error("Xvfb did not start: " + server_.output());
    }

    const std::string& name() const { return name_; }

    void xdotool(const std::string& commands) const {
        ChildProcess tool(split("env DISPLAY=" + name_ + " xdotool " + commands, ' '));
        EXPECT_EQ(statusOf(tool), 0) << tool.output();
    }
    void onWindow(const std::string& commands) const {
        xdotool("search --sync --onlyvisible --name ^Crayons$ " + commands);
    }
    void pointAt(IVec2 point) const {
        onWindow("mousemove --window %1 " + std::to_string(point.x) + ' ' + std::to_string(point.y));
    }
    void click(IVec2 point) const {
        pointAt(point);
        xdotool("click 1");
    }

private:
    ChildProcess server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp", "-noreset"}};
    std::string name_;
};

struct Controls {
    Vec2 soundSwitch;
    Vec2 parentsCenter;
    Vec2 closeGate;
    Vec2 quit;
};

/// Where they are on a screen of the default size, as the app without a window has them.
Controls findControls() {
    TestApp app;
    const Vec2 soundSwitch = *tapPoint(app.object("buttonSoundAll"));
    const Vec2 parentsCenter = *tapPoint(app.object("buttonYib"));
    app.tapAt(parentsCenter);
    const Vec2 closeGate = *tapPoint(app.object("buttonClose"));
    app.tapAt(closeGate);
    app.back();
    return {soundSwitch, parentsCenter, closeGate, *tapPoint(app.object("buttonQuit"))};
}

TEST(RealWindow, ReachesTheMenuTakesClicksAndKeysAndQuitsCleanly) {
    const Controls controls = findControls();
    const VirtualDisplay display;
    const TempFolder data;
    ChildProcess app(crayonsOn(display.name(), data.path()));
    // The menu saves this as it opens, and whenever its switch is tapped.
    const auto musicIs = [&](int value) {
        return eventually([&] { return Settings(data.path() / "settings.db").getInt(keys::kMusic, -1) == value; });
    };

    display.onWindow("windowfocus --sync");
    ASSERT_TRUE(musicIs(1)) << app.output();
    display.click(controls.soundSwitch);
    ASSERT_TRUE(musicIs(0)) << app.output();

    // Half the size, between bars of 120 pixels above and below.
    display.onWindow("windowsize --sync %1 640 600");
    const auto letterboxed = [](Vec2 point) { return point / 2.0f + Vec2{0, 120}; };
    display.click(letterboxed(controls.parentsCenter));
    display.click(letterboxed(controls.closeGate));
    display.click(letterboxed(controls.soundSwitch));
    ASSERT_TRUE(musicIs(1)) << app.output();
    EXPECT_THAT(app.output(), HasSubstr("statistics: ParentVer start")) << "the desktop host is the default";

    display.pointAt(letterboxed(controls.quit));
    display.xdotool("key Escape");
    // A click in the very frame of the key comes before the prompt.
    eventually([&] {
        display.xdotool("click 1");
        return app.exitStatus().has_value();
    });
    EXPECT_EQ(app.exitStatus(), 0);
    EXPECT_THAT(app.output(), Not(HasSubstr("error: ")));
}

TEST(RealWindow, SaysWhyItCannotStart) {
    const TempFolder folder;
    // Not even root can make a folder inside a file.
    const Path file = folder.path() / "file";
    writeFile(file, {});
    const std::map<Path, std::string> reasons{{folder.path(), "no display"},
                                              {file / "data", "cannot write to the data folder " + file.string()}};
    for (const auto& [data, reason] : reasons) {
        ChildProcess app(crayonsOn("", data));
        EXPECT_EQ(statusOf(app), EXIT_FAILURE);
        EXPECT_THAT(app.output(), HasSubstr(reason));
    }
}

}  // namespace
}  // namespace crayons
