/*
 * Runs a function in a forked child and brings its text back to the parent through a pipe. The
 * child writes either its result or its error message, and its exit status lets finish() tell the
 * two apart. In between, awaitPause() and resume() let the parent hold the child at a stop.
 */
#include "soak/child_process.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace crayons {
namespace {

/// A child that takes longer hangs, and SIGALRM ends it.
constexpr unsigned kPatienceSeconds = 3600;
/// The exit status after an error; a sanitizer has its own.
constexpr int kThrew = 3;

[[noreturn]] void runChild(const std::function<std::string()>& body, int reportPipe) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::alarm(kPatienceSeconds);
    int status = EXIT_SUCCESS;
    try {
        ::dprintf(reportPipe, "%s", body().c_str());
    } catch (const std::exception& error) {
        ::dprintf(reportPipe, "%s", error.what());
        status = kThrew;
    }
    // This leaves the parent's objects and folders alone, and still lets the leak sanitizer have its look.
    std::exit(status);
}

std::string readToEnd(int descriptor) {
    std::string text;
    std::array<char, BUFSIZ> block{};
    for (ssize_t size = 0; (size = ::read(descriptor, block.data(), block.size())) > 0;)
        text.append(block.data(), size);
    return text;
}

}  // namespace

ChildProcess::ChildProcess(const std::function<std::string()>& body) {
    // Output still buffered here would be copied into the child and printed a second time when it
    // exits.
    std::fflush(nullptr);
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) == 0)
        id_ = ::fork();
    else
        id_ = -1;
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (id_ == 0) runChild(body, ends[1]);
    ::close(ends[1]);
    reportPipe_ = ends[0];
}

ChildProcess::~ChildProcess() {
    kill();
    ::close(reportPipe_);
}

std::string ChildProcess::finish() {
    // The pipe is emptied before the wait, since a child with a report larger than the pipe holds
    // would block in its write and never exit.
    std::string report = readToEnd(reportPipe_);
    int status = 0;
    ::waitpid(std::exchange(id_, 0), &status, 0);
    if (WIFSIGNALED(status))
        throw std::runtime_error(std::string("ended by a signal: ") + ::strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) == kThrew) throw std::runtime_error("failed: " + report);
    if (WEXITSTATUS(status) != EXIT_SUCCESS) throw std::runtime_error("ended with the report above");
    return report;
}

// WNOWAIT leaves an ended child to be reaped, so finish() can still collect its status.
bool ChildProcess::awaitPause() const {
    siginfo_t change{};
    ::waitid(P_PID, id_, &change, WSTOPPED | WEXITED | WNOWAIT);
    return change.si_code == CLD_STOPPED;
}

void ChildProcess::resume() const { ::kill(id_, SIGCONT); }

void ChildProcess::kill() {
    // A pid of 0 would send SIGKILL to the caller's whole process group.
    if (id_ == 0) return;
    ::kill(id_, SIGKILL);
    ::waitpid(std::exchange(id_, 0), nullptr, 0);
}

void ChildProcess::pause() { std::raise(SIGSTOP); }

}  // namespace crayons
