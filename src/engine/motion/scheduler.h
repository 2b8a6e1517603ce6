#pragma once

#include <list>
#include <string>

#include "engine/core/object.h"
#include "engine/motion/routine.h"

namespace crayons {

/// Clock readings this close count as the same moment, so that 18 frames at 60 Hz make 0.3 s despite rounding.
inline constexpr double kTimeTolerance = 1e-5;

/// The running routines. Each belongs to an owner and ends silently with it.
class Scheduler {
public:
    /// Runs the routine up to its first wait. It goes on from the next frame.
    void start(const Object& owner, Routine routine, std::string label = {});
    void stop(const Object& owner, const std::string& label);
    void stopAll(const Object& owner);

    /// Marks the start of a frame: whatever is running now will be resumed in it.
    void beginFrame();
    void resumeAll();
    /// Frees the routines that have ended or lost their owner. None may be running.
    void sweep();

private:
    struct Entry {
        /// Emptied when the routine ends or is stopped.
        Ref<const Object> owner;
        Routine routine;
        std::string label;
        bool due = false;
    };

    static void step(Entry& entry);

    std::list<Entry> entries_;
};

}  // namespace crayons
