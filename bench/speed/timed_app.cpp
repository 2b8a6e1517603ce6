/*
 * Runs the app one frame at a time and keeps what each cost. frame() appends to a list that
 * timed() empties before `play` and hands back after it, so calls of timed() must not be nested.
 * The two free functions measure the whole process around a callback instead.
 */
#include "timed_app.h"

#include <cmath>
#include <fstream>
#include <thread>

namespace crayons {

using namespace std::chrono_literals;

double FrameTimes::within(double share) const {
    // Sorts a copy, so `all` keeps the order in which the frames ran.
    std::vector<double> sorted = all;
    std::ranges::sort(sorted);
    // The nearest rank: for 150 frames and 0.99, 148.5 rounds up to 149, which is index 148. With
    // no frames the index wraps round and at() throws.
    return sorted.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1);
}

TimedApp::TimedApp(bool hurry) : TestApp({.window = WindowOptions::Mode::Windowed}), hurry_(hurry) {
    drawFrames = true;
}

void TimedApp::frame() {
    const auto start = Clock::now();
    engine().window().pollEvents(engine().input, engine().screen.size());
    TestApp::frame();
    // Taken before the rest below, so waiting for the next frame is never counted.
    times_.all.push_back((Clock::now() - start) / 1.0ms);
    if (!record.errors.empty()) throw std::runtime_error(record.errors.front());

    // A frame that is late moves the schedule instead of being caught up: due at 100 ms but done
    // at 130 ms, the next one starts at once and the count goes on from 130.
    due_ = std::max(due_ + Clock::duration(1s) / engine().targetFrameRate, Clock::now());
    if (!hurry_) std::this_thread::sleep_until(due_);
}

FrameTimes TimedApp::timed(const std::function<void()>& play) {
    times_ = {};
    play();
    return times_;
}

double coreShare(const std::function<void()>& play) {
    const std::clock_t used = std::clock();
    const auto start = std::chrono::steady_clock::now();
    play();
    // clock() adds up the processor time of all threads: half a second of it within two seconds
    // gives 0.25, and several busy threads can exceed 1.
    return static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC /
           ((std::chrono::steady_clock::now() - start) / 1.0s);
}

double peakMemory(const std::function<void()>& play) {
    constexpr auto kResetPeak = "5";
    // The temporary stream closes at the end of this statement, so the kernel has the request
    // before `play` begins.
    std::ofstream("/proc/self/clear_refs") << kResetPeak;
    play();
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    // Stays 0 if the entry was not found.
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace crayons
