/*
 * Times a cold start from outside, by looking at the screen. timeLaunch() first makes sure that
 * the display is plain, then starts the app as a child process and reads one row of the root
 * window again and again until it holds many colours. The app's end is tied to the life of
 * Process, so a timeout stops it too.
 */
#include "launch.h"

#include <chrono>
#include <csignal>
#include <memory>
#include <set>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/temp_folder.h"

namespace crayons {
namespace {

using namespace std::chrono_literals;

/// The app, running for as long as this lives.
class Process {
public:
    explicit Process(const Path& data) {
        std::string program = CRAYONS_PROGRAM;
        std::string option = "--data=" + data.string();
        char* arguments[] = {program.data(), option.data(), nullptr};
        // posix_spawn returns an error number rather than -1, and wants the argument list closed
        // by a null. Handing on `environ` lets the app find the same display.
        if (::posix_spawn(&id_, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
    }
    // A copy would stop and await the same process twice.
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // Waiting after the signal makes sure that the app is gone before its data folder is removed
    // and before another launch looks at the display.
    ~Process() {
        ::kill(id_, SIGTERM);
        ::waitpid(id_, nullptr, 0);
    }

private:
    pid_t id_ = 0;
};

/// All that comes before the menu is one plain colour.
bool showsPicture(Display* display) {
    constexpr std::size_t kManyColours = 20;
    const int screen = XDefaultScreen(display);
    const int width = XDisplayWidth(display, screen);
    // One row at half height is enough and cheap to fetch: row 360 of 720.
    XImage* row = XGetImage(display, XRootWindow(display, screen), 0, XDisplayHeight(display, screen) / 2, width, 1,
                            AllPlanes, ZPixmap);
    std::set<unsigned long> colours;
    for (int x = 0; x < width; ++x) colours.insert(XGetPixel(row, x, 0));
    XDestroyImage(row);
    return colours.size() > kManyColours;
}

}  // namespace

double timeLaunch() {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display || showsPicture(display.get())) throw std::runtime_error("no empty display: use bench/speed/run");
    const TempFolder data;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [start] { return std::chrono::steady_clock::now() - start; };
    // Declared after the folder, so it is destroyed first and the app never outlives its data.
    const Process app(data.path());
    while (!showsPicture(display.get())) {
        if (elapsed() > 10s) throw std::runtime_error("the menu did not appear");
        // The gap between looks adds a little over 2 ms at most to the result, besides the time of
        // a look.
        std::this_thread::sleep_for(2ms);
    }
    return elapsed() / 1.0ms;
}

}  // namespace crayons
