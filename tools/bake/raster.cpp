/*
 * Trims rasters and cuts them apart along wide empty stretches. pieces() trims, splits at the
 * largest gap and repeats on both halves until no gap is worth a sprite; cropped() keeps each
 * corner on the grid, so the pieces still fit together.
 */
#include "bake/raster.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace crayons {
namespace {

constexpr int kRim = 2;
/// The fewest empty pixels that are worth one more sprite.
constexpr int kWorthwhileGap = 200 * 200;

Raster cropped(const Raster& raster, const PixelRect& block) {
    return {raster.image.cropped(block), raster.corner + block.min, raster.density};
}

/// A run of empty columns (axis 0) or rows (axis 1).
struct Gap {
    int axis = 0;
    int middle = 0;
    int pixels = 0;
};

Gap largestGap(const Image& image) {
    std::array used{std::vector<char>(image.width()), std::vector<char>(image.height())};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at({x, y}).a != 0) used[0][x] = used[1][y] = true;
        }
    }
    Gap best;
    for (const int axis : {0, 1}) {
        int run = 0;
        for (int i = 0; i < image.size()[axis]; ++i) {
            run = used[axis][i] ? 0 : run + 1;
            // A rim stays on both sides of a cut and saves nothing: 204 empty columns in an image
            // 300 high count as 200 * 300 = 60000.
            const int pixels = (run - 2 * kRim) * image.size()[1 - axis];
            if (pixels > best.pixels) best = {axis, i - run / 2, pixels};
        }
    }
    return best;
}

}  // namespace

Raster Raster::trimmed() const {
    const PixelRect visible = image.visibleBounds();
    return cropped(*this, visible.empty() ? visible : grown(visible, kRim).intersected(image.bounds()));
}

std::vector<Raster> Raster::pieces() const {
    const Raster whole = trimmed();
    if (whole.empty()) return {};
    const Gap gap = largestGap(whole.image);
    if (gap.pixels < kWorthwhileGap) return {whole};
    PixelRect low = whole.image.bounds();
    PixelRect high = low;
    // Trimming leaves at most kRim empty lines at an edge, too few to count as a gap, so both
    // halves hold something visible and the recursion ends.
    low.max[gap.axis] = high.min[gap.axis] = gap.middle;
    std::vector<Raster> all = cropped(whole, low).pieces();
    std::ranges::move(cropped(whole, high).pieces(), std::back_inserter(all));
    return all;
}

}  // namespace crayons
