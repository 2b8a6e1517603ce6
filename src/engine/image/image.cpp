/*
 * Converts between 8-bit pixels, float colours and hex text, blends pixels, and cuts, measures and
 * flips images. Conversions round to the nearest step, so a pixel passes through toColor and
 * toPixel unchanged. The Image methods work through row(), which does not check its range.
 */
#include "engine/image/image.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace crayons {

Pixel toPixel(const Color& color) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color toColor(Pixel pixel) {
    const auto share = [](std::uint8_t v) { return static_cast<float>(v) / 255; };
    return {share(pixel.r), share(pixel.g), share(pixel.b), share(pixel.a)};
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha appended: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) value = value << 8 | 0xff;
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return toColor({byte(24), byte(16), byte(8), byte(0)});
}

Pixel over(Pixel top, Pixel bottom) {
    // This also keeps `both` above zero for the divisions below.
    if (top.a == 0) return bottom;
    const int upper = top.a * 255;
    const int lower = bottom.a * (255 - top.a);
    const int both = upper + lower;
    // Each colour counts by its share of the alpha, and half the divisor is added to round to
    // nearest. White at alpha 128 over opaque black has upper 32640 and both 65025, which gives
    // 128.
    const auto mix = [&](int t, int b) { return static_cast<std::uint8_t>((t * upper + b * lower + both / 2) / both); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<std::uint8_t>((both + 127) / 255)};
}

Image Image::cropped(const PixelRect& block) const {
    Image result(block.size(), kClearPixel);
    for (int y = 0; y < result.height(); ++y) {
        std::ranges::copy(row(block.min.y + y).subspan(block.min.x, result.width()), result.row(y).begin());
    }
    return result;
}

PixelRect Image::visibleBounds() const {
    PixelRect visible;
    for (int y = 0; y < height(); ++y) {
        const auto line = row(y);
        int first = 0;
        int end = width();
        while (first < end && line[first].a == 0) ++first;
        while (first < end && line[end - 1].a == 0) --end;
        // `end` is one past the last visible pixel. A fully clear row shrinks to a box of no
        // width.
        visible = visible.united({{first, y}, {end, y + 1}});
    }
    return visible.empty() ? PixelRect{} : visible;
}

void Image::flipVertically() {
    // An odd middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height() / 2; ++y) std::ranges::swap_ranges(row(y), row(height() - 1 - y));
}

}  // namespace crayons
