// Plays the app in a real window as a child would, and prints how long she has to wait and what it costs.

#include <cstdio>
#include <numbers>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "foundation/saved_works.h"
#include "launch.h"
#include "painting/colouring/item_data.h"
#include "painting/colouring/part.h"
#include "support/painted.h"
#include "timed_app.h"

namespace crayons {
namespace {

constexpr double kMost = 0.99;

void reportLaunch() {
    constexpr int kLaunches = 5;
    // FrameTimes serves for launches as well. Of five, the median is the third smallest.
    FrameTimes launches;
    for (int i = 0; i < kLaunches; ++i) launches.all.push_back(timeLaunch());
    std::printf("From launch to the menu on screen: median %.0f ms, worst %.0f ms\n", launches.within(0.5),
                launches.worst());
}

/// Points all over the zoomed part at which a stroke can begin.
std::vector<Vec2> pointsOn(const Node& part, std::size_t count) {
    const Rect box = screenRect(part.child("target")).value();
    std::vector<Vec2> points;
    for (const auto& line : linesOf(part)) {
        const ItemData data(*line);
        // `wanted` is fixed once for each line, and random guesses in the target's box are kept
        // until that many more points lie on paintable pixels of this line. The point itself stays
        // in screen coordinates and is flipped only for the lookup.
        for (const std::size_t wanted = points.size() + count; points.size() < wanted;) {
            const Vec2 point{randomRange(box.min.x, box.max.x), randomRange(box.min.y, box.max.y)};
            if (data.isPaintable(data.pixelAt(engine().camera.toWorld(flipped(point))))) points.push_back(point);
        }
        // The first line gets `count` points and the others one each, so a part of three lines
        // asked for 6 gives 8.
        count = 1;
    }
    return points;
}

/// Wild loops: a third of a second for each, at 4000 pixels a second or more.
void scribble(TestApp& app, const std::vector<Vec2>& starts) {
    // 20 frames at 60 a second make the third of a second.
    constexpr int kFrames = 20;
    // Half the width of the loop and, for the doubled angle, half its height.
    constexpr Vec2 kReach{250, 150};
    for (const Vec2 start : starts) {
        app.down(start);
        for (int i = 1; i <= kFrames; ++i) {
            // The path is a figure of eight through the start: at frame 5 it is 250 pixels to the
            // side, at frame 10 back in the middle, and at frame 20 it ends where it began.
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kFrames;
            app.move(start + kReach * Vec2{std::sin(angle), std::sin(2 * angle)});
        }
        app.up();
    }
}

/// A visit in which every part of a blank picture is painted, and a second one to the finished picture.
struct Visits {
    // The first three gather the frames of all parts; the last three are set once for each
    // picture.
    FrameTimes zoomIn, scribbling, zoomOut, finale, leaving, reopening;

    void paint(TimedApp& app, const Node& part) {
        zoomIn.add(app.timed([&] {
            // The wait is part of the timing, so that the zoom's frames are counted and not just
            // the tap.
            app.tap(part.name + "/target");
            app.wait(1.6);
        }));
        // Must follow the zoom, since the points are places on the screen as it is now. Looking
        // for them is not timed.
        const std::vector<Vec2> starts = pointsOn(part, 6);
        scribbling.add(app.timed([&] { scribble(app, starts); }));
        app.tap("buttonDone");
        // Frames that run outside timed() leave no trace in the results, because its next call
        // starts from an empty list.
        for (const Vec2 point : starts) app.tapAt(point);
        zoomOut.add(app.timed([&] {
            app.back();
            app.wait(3.6);
        }));
        // Without the file the column "zoom out and save" would show a time for a save that never
        // happened.
        if (!fileExists(PaintFiles(Exchange::CanvasName, partNumber(part.name), 1).colour)) {
            throw std::runtime_error(part.path() + " was not saved");
        }
    }

    void play(TimedApp& app, int picture) {
        app.openPicture(picture);
        for (const auto& part : partsOf(app)) paint(app, *part);
        // The zoom out of the last part has ended by now, so these eight seconds hold what follows
        // it.
        finale = app.timed([&] { app.wait(8); });
        leaving = app.timed([&] {
            app.back();
            app.wait(1);
            app.tap("buttonQuit");
            app.wait(1);
        });

        // Scribbles leave much of the paper white, which would flatter the opening.
        openPainted(app, picture);
        // Going to the gallery is left out of the timing, so that `reopening` covers just the way
        // from there to the picture.
        app.open("homeGirl");
        reopening = app.timed([&] { app.openPicture(picture); });
    }
};

void reportPictures(TimedApp& app, const std::vector<int>& pictures) {
    std::printf("\n%7s %9s %17s %9s %17s %9s %9s %7s\n", "", "zoom in", "scribbling", "zoom out", "finale", "leave",
                "open", "peak");
    std::printf("%7s %9s %17s %9s %17s %9s %9s %7s\n", "picture", "worst", "50%   99% worst", "and save",
                "50%   99% worst", "worst", "painted", "MiB");
    for (const int picture : pictures) {
        // Fresh for each picture, or the frames of one would count for the next.
        Visits v;
        // Wraps the whole play, so the peak includes painting, leaving and the second opening.
        const double memory = peakMemory([&] { v.play(app, picture); });
        std::printf("%7d %9.1f %5.1f %5.1f %5.1f %9.1f %5.1f %5.1f %5.1f %9.1f %9.1f %7.0f\n", picture,
                    v.zoomIn.worst(), v.scribbling.within(0.5), v.scribbling.within(kMost), v.scribbling.worst(),
                    v.zoomOut.worst(), v.finale.within(0.5), v.finale.within(kMost), v.finale.worst(),
                    v.leaving.worst(), v.reopening.worst(), memory);
        // Shows each row as soon as it is done, even when the output goes to a file or pipe.
        std::fflush(stdout);
    }
}

// The rows depend on their order: each one starts from the screen where the last one ended. The
// zoomed part needs the blank picture, and the two steps back after it lead out to the prompt.
void reportScreens(TimedApp& app) {
    std::printf("\n%-24s %17s %17s\n%-24s %17s %17s\n", "", "getting there", "left alone", "screen", "50%   99% worst",
                "50%   99%  core");
    const auto row = [&](const char* name, const std::function<void()>& getThere) {
        // Two seconds more let the new screen settle, so that its late work counts as getting
        // there and not as rest.
        const FrameTimes going = app.timed([&] {
            getThere();
            app.wait(2);
        });
        FrameTimes resting;
        // One stretch of two seconds gives both figures: the inner call collects the frames and
        // the outer one the processor time.
        const double share = coreShare([&] { resting = app.timed([&] { app.wait(2); }); });
        std::printf("%-24s %5.1f %5.1f %5.1f %5.1f %5.1f %4.1f%%\n", name, going.within(0.5), going.within(kMost),
                    going.worst(), resting.within(0.5), resting.within(kMost), share * 100);
        std::fflush(stdout);
    };
    row("menu", [&] { app.open("menu"); });
    row("gallery", [&] { app.open("homeGirl"); });
    row("gallery, scrolled", [&] {
        for (int i = 0; i < 3; ++i) app.drag({1100, 360}, {200, 360}, 30);
    });
    row("blank picture", [&] { app.openPicture(21); });
    row("zoomed part", [&] { app.tap("item1/target"); });
    row("zoomed part, hint seen", [&] {
        app.tap("buttonNormalAll");
        app.wait(1);
        app.tap("buttonNormalAll");
    });
    row("picture again", [&] { app.back(); });
    row("leaving prompt", [&] { app.back(); });
    row("free drawing", [&] { app.open("colorFree"); });
    // Ten loops from the same point, one over the other.
    row("free drawing, scribbled", [&] { scribble(app, std::vector<Vec2>(10, {600, 360})); });
    row("works", [&] { app.open("store"); });
}

}  // namespace
}  // namespace crayons

using namespace crayons;

// The try covers the whole of main, so any failure, from a launch to a frame, ends in one logged
// line and a failing exit code.
int main(int argc, char** argv) try {
    std::vector<int> pictures;
    bool hurry = false;
    CLI::App parser("Times Crayons in a real window at 1280x720. Times are in milliseconds.", "speed");
    parser
        .add_option("pictures", pictures,
                    "Only these pictures. Default: the launch, the other screens and the heaviest pictures")
        ->check(CLI::Range(1, kPictureCount));
    parser.add_flag("--hurry", hurry, "Do not rest between frames: quicker, but the share of a core means nothing");
    // Returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(parser, argc, argv);

    const bool everything = pictures.empty();
    // Must come before the app's own window is opened: timeLaunch() refuses a display that already
    // shows a picture.
    if (everything) reportLaunch();
    TimedApp app(hurry);
    if (everything) reportScreens(app);
    reportPictures(app, everything ? std::vector{3, 8, 10, 21} : pictures);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    logError(error.what());
    return EXIT_FAILURE;
}
