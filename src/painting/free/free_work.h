#pragma once

#include <string>

#include "engine/core/files.h"
#include "painting/common/paint_layers.h"
#include "painting/free/line_art.h"

namespace crayons {

/// Where one free drawing is kept.
struct FreeWork {
    /// The number of the picture whose line art it was drawn over; "0" for none.
    std::string picture;
    /// Never holds "_" or "|", which the list of works gives a meaning.
    std::string name;

    /// A place that no other work has: named after the part, the local time and five random characters.
    static FreeWork fresh(const LineArt& art);

    Path folder() const;
    Path penFile() const { return folder() / "bg.png"; }
    Path stickerFile() const { return folder() / "bg2.png"; }

    /// Writes the layers and the screenshot, and then lists the work first among the free drawings. Throws, and lists
    /// nothing, if any of them cannot be written.
    void save(const PaintLayers& layers) const;
};

}  // namespace crayons
