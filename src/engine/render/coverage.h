#pragma once

#include <vector>

#include "engine/image/image.h"

namespace crayons {

/// How much of what lies behind it an area hides. Or-ing two gives that of both areas together.
enum class Cover : std::uint8_t { Clear = 1, Solid = 2, Mixed = Clear | Solid };

/// A coarse map of where an image is clear and where it is solid, which outlives the image's pixels.
class Coverage {
public:
    /// A cell of the map is this many pixels square.
    static constexpr int kCell = 8;

    Coverage() = default;
    explicit Coverage(const Image& image);

    /// Of the image.
    IVec2 size() const { return size_; }
    /// Of a block of pixels; it errs towards Mixed. Beyond the image lies more of its edge.
    Cover of(const PixelRect& block) const;
    Cover ofAll() const { return of({{0, 0}, size_}); }
    /// Takes in new pixels for a block of whole cells.
    void update(IVec2 at, const Image& block);

private:
    IVec2 size_{0};
    int columns_ = 0;
    std::vector<Cover> cells_;
};

}  // namespace crayons
