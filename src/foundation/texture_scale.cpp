/*
 * Resizes images by asking a sampling function for each target pixel. Bilinear() and Point()
 * supply the function, and ThreadedScale() checks the sizes and runs it over slices of rows in
 * parallel. Slices write separate rows, so they need no lock, but the function must not change
 * shared state.
 */
#include "foundation/texture_scale.h"

#include <stdexcept>

#include "engine/core/parallel.h"

namespace crayons {
namespace {

/// Fewer rows are not worth a thread.
constexpr int kRowsPerSlice = 64;

template <class Sample>
Image ThreadedScale(const Image& source, IVec2 size, const Sample& sample) {
    if (source.bounds().empty() || size.x < 1 || size.y < 1) {
        throw std::invalid_argument("cannot resize to or from nothing");
    }
    Image result(size, kClearPixel);
    // Rounds up: 130 rows make 3 slices, the last with 2 rows.
    parallelFor((size.y + kRowsPerSlice - 1) / kRowsPerSlice, [&](std::size_t slice) {
        const int first = static_cast<int>(slice) * kRowsPerSlice;
        for (int y = first; y < std::min(size.y, first + kRowsPerSlice); ++y) {
            for (int x = 0; x < size.x; ++x) result.at({x, y}) = sample(Vec2(x, y));
        }
    });
    return result;
}

}  // namespace

Image TextureScale::Bilinear(const Image& source, IVec2 size) {
    const IVec2 last = source.size() - 1;
    // From 4 pixels to 8 the ratio is 0.375, so target 7 reads at 2.625: pixels 2 and 3, with
    // 0.625 of the latter.
    const Vec2 ratio = Vec2(last) / Vec2(size);
    // Weighted by alpha, or the colour of invisible pixels would show as a fringe.
    const auto weighted = [&](IVec2 at) {
        // The clamp matters for a source one pixel wide or high, which has no second neighbour.
        const Pixel p = source.at(glm::min(at, last));
        return Vec4(p.r * p.a, p.g * p.a, p.b * p.a, p.a);
    };
    return ThreadedScale(source, size, [&](Vec2 target) {
        const IVec2 low = target * ratio;
        const Vec2 t = target * ratio - Vec2(low);
        const Vec4 sum = glm::mix(glm::mix(weighted(low), weighted(low + IVec2{1, 0}), t.x),
                                  glm::mix(weighted(low + IVec2{0, 1}), weighted(low + IVec2{1, 1}), t.x), t.y);
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)); };
        // Dividing by the alpha undoes the weighting: halfway between opaque red and a clear pixel
        // the red stays 255 and the alpha is 128. An alpha of 0 must not be divided by.
        return sum.a > 0 ? Pixel{byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a), byte(sum.a)}
                         : kClearPixel;
    });
}

Image TextureScale::Point(const Image& source, IVec2 size) {
    const Vec2 ratio = Vec2(source.size()) / Vec2(size);
    return ThreadedScale(source, size, [&](Vec2 target) { return source.at(target * ratio); });
}

}  // namespace crayons
