/*
 * Starts a program with both output streams going to one log file, polls for its end and stops it
 * with the object. The exit status is kept once read, because the system hands it out only once
 * and may then reuse the id.
 */
#include "window/child_process.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace crayons {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    // The argument list must end in null. Its pointers lead into the strings of the command, which
    // live until the constructor ends.
    words.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, words[0], &streams, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (exitStatus()) return;
    ::kill(id_, SIGTERM);
    ::waitpid(id_, nullptr, 0);
}

std::optional<int> ChildProcess::exitStatus() {
    int status = 0;
    if (!exitStatus_ && ::waitpid(id_, &status, WNOHANG) == id_)
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitStatus_;
}

}  // namespace crayons
