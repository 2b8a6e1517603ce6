/*
 * Prepares pixels for the graphics card: multiplies colours by alpha, makes half-size copies and
 * tells whether a picture is smooth enough to go unfiltered. Halving averages colours as they are,
 * so it must follow premultiplying, or clear pixels would tint their neighbours.
 */
#include "engine/render/shrink.h"

#include <bit>

namespace crayons {
namespace {

/// Two channels at a time, each with room to carry.
Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Four channels of 255 plus the rounding make 1022, which fits the 16 bits that each has here.
    // The mask after the shift drops bits that slid down from the upper channel.
    constexpr std::uint32_t kEveryOther = 0x00ff00ff;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto twoChannels = [&](int shift) {
        const auto of = [shift](Pixel p) { return std::bit_cast<std::uint32_t>(p) >> shift & kEveryOther; };
        return ((of(a) + of(b) + of(c) + of(d) + kRounding) >> 2 & kEveryOther) << shift;
    };
    return std::bit_cast<Pixel>(twoChannels(0) | twoChannels(8));
}

bool alike(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= 2;
}

}  // namespace

Image premultiplied(Image image) {
    for (Pixel& p : image.pixels()) {
        if (p.a == 255) continue;
        // Adding 127 rounds to the nearest: 101 at alpha 128 is 50.7 and becomes 51.
        const auto times = [p](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
        p = p.a == 0 ? Pixel{} : Pixel{times(p.r), times(p.g), times(p.b), p.a};
    }
    return image;
}

Image halved(const Image& image) {
    Image result((image.size() + 1) / 2, Pixel{});
    // An image of 5 by 3 becomes 3 by 2, with two whole pairs to a row and the fifth column
    // averaged with itself.
    const std::size_t pairs = image.width() / 2;
    for (int y = 0; y < result.height(); ++y) {
        const auto low = image.row(2 * y);
        const auto high = image.row(std::min(2 * y + 1, image.height() - 1));
        const auto out = result.row(y);
        for (std::size_t x = 0; x < pairs; ++x) out[x] = mean(low[2 * x], low[2 * x + 1], high[2 * x], high[2 * x + 1]);
        if (pairs < out.size()) out.back() = mean(low.back(), low.back(), high.back(), high.back());
    }
    return result;
}

bool isGentle(const Image& image) {
    // Only neighbours are compared, so a long gradient passes however far its ends differ. Rows
    // must not be empty.
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        if (!std::ranges::equal(row.subspan(1), row.first(row.size() - 1), alike)) return false;
        if (y > 0 && !std::ranges::equal(row, image.row(y - 1), alike)) return false;
    }
    return true;
}

}  // namespace crayons
