/*
 * Writes the files into a zip in a temporary folder and returns its bytes.
 */
#include "support/bundle.h"

#include <zip.h>

#include "drive/temp_folder.h"

namespace crayons {

Bytes bundleOf(const Archive& files) {
    const TempFolder folder;
    const Path file = folder.path() / "bundle";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    if (!zip) throw std::runtime_error("cannot make a bundle");
    for (const auto& [name, bytes] : files) {
        // The zip only borrows these bytes and reads them in zip_close(), so `files` must stay
        // unchanged until then.
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(zip);
    return readFile(file);
}

}  // namespace crayons
