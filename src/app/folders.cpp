/*
 * Finds the folder of pictures and sounds from the place of the program, and the folder for works
 * from the environment. Both throw when nothing fits.
 */
#include "app/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace crayons {

Path findAssetFolder() {
    // The link gives the program's real place, whatever the working folder.
    const Path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For /opt/crayons/bin/app this tries /opt/crayons/bin/data and then
    // /opt/crayons/share/crayons.
    for (const Path& folder : {home / "data", home.parent_path() / "share" / "crayons"}) {
        if (fileExists(folder / "scenes/start.json")) return folder;
    }
    throw std::runtime_error("the app's pictures and sounds are missing from " + (home / "data").string());
}

Path defaultDataFolder() {
    // An empty or relative value is passed over, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && Path(xdg).is_absolute()) return Path(xdg) / "crayons";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/crayons";
    throw std::runtime_error("there is no home folder to keep works in; name a folder with --data");
}

}  // namespace crayons
