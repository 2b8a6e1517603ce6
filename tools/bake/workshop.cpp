/*
 * Writes files and runs external programs inside a temporary folder that lives as long as its
 * Workshop. Each run sends its output to the same log file there, so one Workshop can serve one
 * run at a time.
 */
#include "bake/workshop.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace crayons {

void store(const Path& path, ByteView bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!(file << asText(bytes)).flush()) throw std::runtime_error("cannot write " + path.string());
}

Workshop::Workshop() {
    std::string name = std::filesystem::temp_directory_path() / "crayons-bake-XXXXXX";
    // mkdtemp replaces the X's in `name` itself, so the folder's real name is known only
    // afterwards.
    if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    folder_ = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor, which would end
    // the program.
    std::filesystem::remove_all(folder_, ignored);
}

std::string Workshop::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const Path log = folder_ / "log";

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Actions run in order: stdout must already point to the log when stderr is made its copy.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // A status of 0 means a normal exit with code 0; other codes and signals both give something
    // else.
    const bool succeeded = ::waitpid(child, &status, 0) == child && status == 0;
    std::string printed(asText(readFile(log)));
    if (!succeeded) throw std::runtime_error(command[0] + " failed: " + printed);
    return printed;
}

}  // namespace crayons
