#pragma once

#include <chrono>

#include "support/test_app.h"

namespace crayons {

/// How long some frames took, in milliseconds.
struct FrameTimes {
    std::vector<double> all;

    void add(const FrameTimes& more) { all.insert(all.end(), more.all.begin(), more.all.end()); }
    /// The time that this share of the frames did not exceed.
    double within(double share) const;
    double worst() const { return within(1); }
};

/// The app in a real window. A frame is what Engine::run() does for one: events, step, and drawing until it is shown.
class TimedApp final : public TestApp {
public:
    /// `hurry` leaves out the rest between frames.
    explicit TimedApp(bool hurry);

    void frame() override;
    /// The frames that `play` runs.
    FrameTimes timed(const std::function<void()>& play);

private:
    using Clock = std::chrono::steady_clock;

    bool hurry_;
    Clock::time_point due_;
    FrameTimes times_;
};

/// The share of one core that the process, with all its threads, uses during `play`.
double coreShare(const std::function<void()>& play);

/// The most memory, in MiB, that the process holds during `play`: its resident set, libraries included.
double peakMemory(const std::function<void()>& play);

}  // namespace crayons
