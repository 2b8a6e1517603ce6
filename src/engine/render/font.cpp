/*
 * Rasterises marked-up text with SDL_ttf. `parse` strips the colour tags and gives each character
 * its colour, `breakLines` measures the characters and divides them into lines, and `render` sizes
 * an image to fit and stamps the glyphs into it. All calls share one open face, so its size and
 * style must be set before anything is measured.
 */
#include "engine/render/font.h"

#include <stdexcept>

#include <SDL_ttf.h>

#include "engine/core/text.h"

namespace crayons {
namespace {

constexpr int kMaxPixelsPerEm = 512;
constexpr int kMaxSide = 4096;

struct Glyph {
    char32_t code;
    Pixel color;
    int advance = 0;
};

struct Line {
    std::vector<Glyph> glyphs;
    int width = 0;
};

std::vector<Glyph> parse(std::string_view text, const Color& plain) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::vector<Glyph> glyphs;
    Color color = plain;
    while (!text.empty()) {
        // An opening tag that is never closed by '>' is kept as ordinary text.
        const auto tagEnd = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            color = parseColor(text.substr(kOpen.size(), tagEnd - kOpen.size())).value_or(plain);
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kClose)) {
            // Tags do not nest: a closing tag goes back to the plain colour, not to that of an
            // outer tag.
            color = plain;
            text.remove_prefix(kClose.size());
        } else {
            glyphs.push_back({takeCharacter(text), toPixel(color)});
        }
    }
    return glyphs;
}

std::vector<Line> breakLines(TTF_Font* font, const TextBlock& block) {
    const int limit = block.wrap > 0 ? std::min(block.wrap, kMaxSide) : kMaxSide;
    // Starting with one line keeps back() valid and gives even empty text a line.
    std::vector<Line> lines(1);
    for (Glyph glyph : parse(block.text, block.color)) {
        TTF_GlyphMetrics32(font, glyph.code, nullptr, nullptr, nullptr, nullptr, &glyph.advance);
        // Breaks fall between characters, not words: at a limit of 100, a line of 95 and an
        // advance of 8 start a new line.
        if (glyph.code == '\n' || lines.back().width + glyph.advance > limit) lines.emplace_back();
        if (glyph.code == '\n') continue;
        lines.back().glyphs.push_back(glyph);
        lines.back().width += glyph.advance;
    }
    return lines;
}

/// `topLeft` counts rows from the top, as the font does.
void stamp(TTF_Font* font, const Glyph& glyph, IVec2 topLeft, Image& image) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shape(
        TTF_RenderGlyph32_Blended(font, glyph.code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!shape) return;
    for (int y = 0; y < shape->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shape->pixels) +
                                                          std::ptrdiff_t{y} * shape->pitch);
        for (int x = 0; x < shape->w; ++x) {
            // Image rows count from the bottom, so y is flipped here.
            const IVec2 at{topLeft.x + x, image.height() - 1 - topLeft.y - y};
            const auto cover = static_cast<std::uint8_t>(row[x] >> 24);
            // Glyph boxes can overlap; keeping the stronger cover stops one glyph's clear pixels
            // from erasing its neighbour. Parts that stick out of the image are dropped.
            if (image.bounds().contains(at) && cover > image.at(at).a) {
                image.at(at) = {glyph.color.r, glyph.color.g, glyph.color.b, cover};
            }
        }
    }
}

}  // namespace

struct Font::Face {
    TTF_Font* font;

    explicit Face(const Path& file) : font(TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), 1) : nullptr) {
        if (!font) throw std::runtime_error("cannot open the font " + file.string() + ": " + TTF_GetError());
    }
    // A copy would close the same font twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
};

Font::Font(Path file) : file_(std::move(file)) {}

Font::~Font() = default;

Image Font::render(const TextBlock& block) {
    // If opening throws, `face_` stays empty and the next call tries again.
    if (!face_) face_ = std::make_unique<Face>(file_);
    TTF_Font* font = face_->font;
    TTF_SetFontSize(font, std::clamp(block.pixelsPerEm, 1, kMaxPixelsPerEm));
    TTF_SetFontStyle(font, block.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);

    std::vector<Line> lines = breakLines(font, block);
    const int lineHeight = std::max(1, TTF_FontHeight(font));
    const int lineStep = lineHeight + lineHeight / 6;
    // The extra pixel keeps the width above 0 for empty text, as the next line divides by it.
    const int width = std::ranges::max(lines, {}, &Line::width).width + 1;
    // At a width of 1024 and a line height of 30, 3072 rows are allowed and a step is 35, so 87
    // lines remain. At least one line is kept.
    const int mostLines = std::max(1, std::min(kMaxSide, kMostPixels / width) / lineStep);
    lines.resize(std::min<std::size_t>(lines.size(), mostLines));
    Image image({width, lineHeight + lineStep * (static_cast<int>(lines.size()) - 1)}, kClearPixel);

    IVec2 pen{0, 0};
    for (const Line& line : lines) {
        pen.x = block.align == TextAlign::Center ? (width - line.width) / 2 : 0;
        for (const Glyph& glyph : line.glyphs) {
            stamp(font, glyph, pen, image);
            pen.x += glyph.advance;
        }
        pen.y += lineStep;
    }
    return image;
}

}  // namespace crayons
