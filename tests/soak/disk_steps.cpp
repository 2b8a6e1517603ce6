#include "soak/disk_steps.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace crayons {

DiskSteps::DiskSteps(ChildProcess& child, Path folder) : child_(child), folder_(std::move(folder)) {
    if (!child.awaitPause()) throw std::runtime_error("ended early: " + child.finish());
    watch_ = ::inotify_init();
    // The signal that tells of a new event goes to the child, and is SIGSTOP.
    if (::fcntl(watch_, F_SETFL, O_ASYNC | O_NONBLOCK) != 0 || ::fcntl(watch_, F_SETOWN, child.id()) != 0 ||
        ::fcntl(watch_, F_SETSIG, SIGSTOP) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch " + folder_.string());
    }
}

DiskSteps::~DiskSteps() { ::close(watch_); }

bool DiskSteps::next() const {
    // An event like one that is still unread would be merged with it, and stop nothing.
    for (std::array<char, BUFSIZ> events{}; ::read(watch_, events.data(), events.size()) > 0;) {
    }
    // The last step may have made a folder.
    constexpr auto kChanges = IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_ONLYDIR;
    ::inotify_add_watch(watch_, folder_.c_str(), kChanges);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
        ::inotify_add_watch(watch_, entry.path().c_str(), kChanges);
    child_.resume();
    return child_.awaitPause();
}

}  // namespace crayons
