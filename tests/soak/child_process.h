#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace crayons {

/// A forked copy of this program, so that a crash, a hang or a kill ends one trial and not the run. The parent must
/// have no threads, which means that it never runs the app itself.
class ChildProcess {
public:
    /// What `body` returns is the child's report; an error that it throws is the child's failure.
    explicit ChildProcess(const std::function<std::string()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for its end and gives its report. Throws, saying why, unless it ended well.
    std::string finish();
    /// Waits until it stands still, by pause() or another SIGSTOP. False if it has ended instead.
    bool awaitPause() const;
    void resume() const;
    /// Ends it with SIGKILL.
    void kill();

    pid_t id() const { return id_; }

    /// For the child to call.
    static void pause();

private:
    /// 0 once it has been waited for.
    pid_t id_ = 0;
    int reportPipe_ = -1;
};

}  // namespace crayons
