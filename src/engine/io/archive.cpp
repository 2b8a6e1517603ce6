/*
 * Unpacks a whole zip from memory into a map of names to bytes. unzip checks each entry's claimed
 * size against the room left, and only then lets readEntry allocate and read it. A failure throws,
 * so a partly read archive is never returned.
 */
#include "engine/io/archive.h"

#include <memory>
#include <stdexcept>

#include <zip.h>

namespace crayons {
namespace {

[[noreturn]] void damaged() { throw std::runtime_error("the bundle is damaged"); }

Bytes readEntry(zip_t* zip, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    // Asking for one byte too many makes the library reach the end, where it verifies the checksum.
    Bytes bytes(entry.size + 1);
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size)) damaged();
    if (zip_fread(file.get(), &bytes.back(), 1) != 0) damaged();
    bytes.pop_back();
    return bytes;
}

}  // namespace

Archive unzip(ByteView bytes) {
    // The library reads `bytes` in place and, with the 0, does not free them.
    zip_source_t* source = bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (!source) damaged();
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                             zip_discard);
    if (!zip) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        zip_source_free(source);
        damaged();
    }

    Archive archive;
    std::size_t room = kMaxFileBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0) damaged();
        if (entry.size > room) throw std::runtime_error("the bundle is too large");
        room -= entry.size;
        // Of two entries with the same name the later one wins, though both have used up room.
        archive[entry.name] = readEntry(zip.get(), entry);
    }
    return archive;
}

}  // namespace crayons
