/*
 * Reduces an image's alpha to one Cover per cell, then answers for any block by or-ing the cells
 * it touches.
 */
#include "engine/render/coverage.h"

namespace crayons {
namespace {

// Rounds up, so 9 pixels take 2 cells.
constexpr int cellsFor(int pixels) { return (pixels + Coverage::kCell - 1) / Coverage::kCell; }

Cover coverOf(const Image& image, const PixelRect& cell) {
    std::uint8_t any = 0;
    std::uint8_t all = 255;
    for (int y = cell.min.y; y < cell.max.y; ++y) {
        for (const Pixel& p : image.row(y).subspan(cell.min.x, cell.size().x)) any |= p.a, all &= p.a;
        // No later row can change the answer from here on.
        if (any != 0 && all != 255) return Cover::Mixed;
    }
    return any == 0 ? Cover::Clear : Cover::Solid;
}

}  // namespace

Coverage::Coverage(const Image& image)
    : size_(image.size()), columns_(cellsFor(size_.x)), cells_(static_cast<std::size_t>(columns_) * cellsFor(size_.y)) {
    update({0, 0}, image);
}

Cover Coverage::of(const PixelRect& block) const {
    const IVec2 first = glm::clamp(block.min, IVec2(0), size_ - 1) / kCell;
    // `max` is exclusive: a block from 0 to 8 ends in cell 0, not 1. Clamping sends a block
    // outside the image to the nearest edge cells.
    const IVec2 last = glm::clamp(block.max - 1, IVec2(0), size_ - 1) / kCell;
    int seen = 0;
    for (int y = first.y; y <= last.y && Cover(seen) != Cover::Mixed; ++y) {
        for (int x = first.x; x <= last.x; ++x) seen |= static_cast<int>(cells_[y * columns_ + x]);
    }
    return Cover(seen);
}

void Coverage::update(IVec2 at, const Image& block) {
    for (IVec2 p{0}; p.y < block.height(); p.y += kCell) {
        for (p.x = 0; p.x < block.width(); p.x += kCell) {
            const IVec2 cell = (at + p) / kCell;
            // Cells at the far edges may be cut short by the block's size.
            cells_[cell.y * columns_ + cell.x] = coverOf(block, {p, glm::min(p + kCell, block.size())});
        }
    }
}

}  // namespace crayons
