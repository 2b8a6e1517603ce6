#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace crayons {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline std::string_view asText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The most that is read from one file, download or bundle.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

/// Whether a regular file is there. Never throws.
bool fileExists(const Path& path);

/// Throws, naming the file, if it cannot be read or is larger than kMaxFileBytes.
Bytes readFile(const Path& path);

struct FileContents {
    Path path;
    Bytes bytes;
};

/// Replaces files atomically and durably, making their folders as needed. No file is touched until all the new
/// ones are safely on disk, so a full disk leaves the old set whole. Throws, naming the file and the cause.
void writeFiles(std::span<const FileContents> files);
void writeFile(const Path& path, Bytes bytes);

}  // namespace crayons
