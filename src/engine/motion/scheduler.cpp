/*
 * Resumes coroutines in the order they were started, for as long as their owners exist.
 * beginFrame() marks the entries present as due, and resumeAll() skips those started since. Ending
 * or stopping a routine only empties its owner, because a routine may do so while the list is
 * being walked; sweep() erases the entry later.
 */
#include "engine/motion/scheduler.h"

#include "engine/core/log.h"
#include "engine/engine.h"

namespace crayons {

Routine::Wait waitSeconds(float seconds) {
    // A wait of 0.3 from 1.0 ends at 1.29999.
    return waitUntil([end = engine().time() + seconds - kTimeTolerance] { return engine().time() >= end; });
}

void Scheduler::start(const Object& owner, Routine routine, std::string label) {
    entries_.push_back({owner, std::move(routine), std::move(label)});
    step(entries_.back());
}

void Scheduler::stop(const Object& owner, const std::string& label) {
    for (Entry& entry : entries_) {
        if (entry.owner.get() == &owner && entry.label == label) entry.owner = {};
    }
}

void Scheduler::stopAll(const Object& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner.get() == &owner) entry.owner = {};
    }
}

void Scheduler::beginFrame() {
    for (Entry& entry : entries_) entry.due = true;
}

void Scheduler::resumeAll() {
    for (Entry& entry : entries_) {
        if (entry.due && entry.owner) step(entry);
    }
}

void Scheduler::sweep() {
    entries_.remove_if([](const Entry& entry) { return !entry.owner; });
}

void Scheduler::step(Entry& entry) {
    bool ended = true;
    guarded([&] {
        ended = entry.routine.step();
        entry.routine.rethrow();
    });
    if (ended) entry.owner = {};
}

}  // namespace crayons
