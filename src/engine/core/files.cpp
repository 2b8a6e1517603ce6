/*
 * Reads whole files into memory, and replaces sets of files by way of drafts. writeFiles makes the
 * folders, writes and syncs the drafts through Descriptor on several threads, then renames them
 * one after another and syncs the folders. An error up to the last rename removes the remaining
 * drafts and goes on to the caller.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <fstream>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/parallel.h"

namespace crayons {
namespace {

/// An open file whose every failure throws.
class Descriptor {
public:
    // The mode counts only when O_CREAT makes the file. A throw here skips the destructor, so
    // close never gets a negative descriptor.
    Descriptor(Path path, int flags) : path_(std::move(path)), fd_(::open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
        if (fd_ < 0) fail();
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(fd_); }

    // The system may take only part of the bytes, so the rest is offered again: if 4096 of 10000
    // are taken, 5904 remain. A signal that interrupts the call is no error.
    void write(ByteView bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written >= 0) {
                bytes = bytes.subspan(written);
            } else if (errno != EINTR) {
                fail();
            }
        }
    }
    void sync() const {
        if (::fsync(fd_) != 0) fail();
    }

private:
    [[noreturn]] void fail() const {
        throw std::system_error(errno, std::generic_category(), "cannot write " + path_.string());
    }

    Path path_;
    int fd_;
};

// The draft lies beside its target, since a rename is atomic only within one file system. Paths
// within one call must differ, or they would share a draft.
Path draftOf(const Path& path) { return path.string() + ".new"; }

/// Makes the folders of the files, and returns every folder whose list of entries is about to change.
std::set<Path> makeFolders(std::span<const FileContents> files) {
    std::set<Path> changed;
    for (const FileContents& file : files) {
        // Made absolute because a bare file name has an empty parent path.
        const Path folder = std::filesystem::absolute(file.path).parent_path();
        changed.insert(folder);
        // Must run before the folders are made. If only /a exists, a file in /a/b/c adds /a/b and
        // /a, as each gains an entry.
        for (Path p = folder; !std::filesystem::exists(p); p = p.parent_path()) changed.insert(p.parent_path());
        std::filesystem::create_directories(folder);
    }
    return changed;
}

}  // namespace

bool fileExists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

Bytes readFile(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw std::system_error(error, "cannot read " + path.string());
    // Checked before the buffer is allocated.
    if (size > kMaxFileBytes) throw std::runtime_error(path.string() + " is too large");
    Bytes bytes(size);
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void writeFiles(std::span<const FileContents> files) {
    const std::set<Path> folders = makeFolders(files);
    try {
        // Side by side, so that the waits for the disk overlap.
        parallelFor(files.size(), [&](std::size_t i) {
            const Descriptor draft(draftOf(files[i].path), O_WRONLY | O_CREAT | O_TRUNC);
            draft.write(files[i].bytes);
            draft.sync();
        });
        for (const FileContents& file : files) std::filesystem::rename(draftOf(file.path), file.path);
    } catch (...) {
        // Results are ignored, since a draft may not have been made yet or may already be renamed.
        for (const FileContents& file : files) ::unlink(draftOf(file.path).c_str());
        throw;
    }
    // Syncing a file does not save its name; that takes a sync of the folder.
    for (const Path& folder : folders) Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

void writeFile(const Path& path, Bytes bytes) {
    const FileContents file{path, std::move(bytes)};
    writeFiles({&file, 1});
}

}  // namespace crayons
