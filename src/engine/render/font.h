#pragma once

#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/image/image.h"

namespace crayons {

enum class TextAlign { Left, Center };

/// A piece of text to rasterise.
struct TextBlock {
    /// UTF-8, with line breaks and `<color=#rrggbb>...</color>`.
    std::string text;
    Color color;
    int pixelsPerEm = 0;
    /// Lines break before they pass this many pixels; 0 for never.
    int wrap = 0;
    TextAlign align = TextAlign::Center;
    bool bold = false;

    bool operator==(const TextBlock&) const = default;
};

/// The app's one typeface, opened when first used.
class Font {
public:
    /// Lines that would make a block larger than this are left out.
    static constexpr int kMostPixels = 3 << 20;

    explicit Font(Path file);
    ~Font();

    Image render(const TextBlock& block);

private:
    struct Face;

    Path file_;
    std::unique_ptr<Face> face_;
};

}  // namespace crayons
