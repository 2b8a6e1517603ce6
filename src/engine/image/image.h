#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace crayons {

/// 8-bit RGBA, not premultiplied.
struct alignas(4) Pixel {
    std::uint8_t r, g, b, a;

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kClearPixel{255, 255, 255, 0};

Pixel toPixel(const Color& color);
Color toColor(Pixel pixel);
/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

/// `top` laid over `bottom`.
Pixel over(Pixel top, Pixel bottom);

/// A block of pixels, stored row by row from the bottom: (0, 0) is the lower left corner.
class Image {
public:
    Image() = default;
    Image(IVec2 size, Pixel fill) : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, fill) {}

    IVec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    PixelRect bounds() const { return {{0, 0}, size_}; }

    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    std::span<Pixel> row(int y) { return pixels().subspan(static_cast<std::size_t>(y) * size_.x, size_.x); }
    std::span<const Pixel> row(int y) const { return pixels().subspan(static_cast<std::size_t>(y) * size_.x, size_.x); }
    Pixel& at(IVec2 p) { return row(p.y)[p.x]; }
    Pixel at(IVec2 p) const { return row(p.y)[p.x]; }

    /// A copy of a block that lies within the image.
    Image cropped(const PixelRect& block) const;
    /// The box around all pixels that are not fully transparent; empty if there are none.
    PixelRect visibleBounds() const;
    void flipVertically();

    bool operator==(const Image&) const = default;

private:
    IVec2 size_{0, 0};
    std::vector<Pixel> pixels_;
};

}  // namespace crayons
