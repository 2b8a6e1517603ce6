#include "engine/image/image.h"

#include <algorithm>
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
        visible = visible.united({{first, y}, {end, y + 1}});
    }
    return visible.empty() ? PixelRect{} : visible;
}

void Image::flipVertically() {
    for (int y = 0; y < height() / 2; ++y) std::ranges::swap_ranges(row(y), row(height() - 1 - y));
}

}  // namespace crayons
