#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "foundation/saved_keys.h"

namespace crayons {

/// The score of a part that was never coloured, and the least a coloured one can get.
inline constexpr int kBaseScore = 60;

/// The folder of all saved works, in the persistent data folder.
Path worksFolder();
/// The picture of a work, in its folder.
inline constexpr auto kScreenshotFile = "ss.jpg";

/// Where the paint of one line of a part is kept. Parts and lines count from 1.
struct PaintFiles {
    Path colour;
    Path stamps;

    PaintFiles(const std::string& canvasName, int part, int line);
};

/// One of the two saved lists of finished works, newest first.
class WorkList {
public:
    /// Its entries are picture names.
    static WorkList coloured() { return WorkList(keys::kColouredWorks); }
    /// Its entries are "free", the picture number, "_" and the work's name.
    static WorkList freeDrawings() { return WorkList(keys::kFreeWorks); }

    std::vector<std::string> entries() const;
    /// Both tell whether the list reached the disk.
    bool putFirst(const std::string& entry) const;
    bool remove(const std::string& entry) const;

    /// Where the screenshot of an entry belongs; nowhere if the entry would lead out of the works folder.
    std::optional<Path> screenshotOf(const std::string& entry) const;

private:
    explicit WorkList(const char* key) : key_(key) {}

    bool store(const std::vector<std::string>& entries) const;

    const char* key_;
};

}  // namespace crayons
