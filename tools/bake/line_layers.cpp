#include "bake/line_layers.h"

#include <algorithm>
#include <array>

namespace crayons {
namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr int kMaxRegions = 255;
/// The radius, in mask pixels, of the circle that must fit somewhere in every region.
constexpr int kFingertip = 15;

/// A region's colour in the mask. Red is its index, and the rest is unlikely to come about by accident.
Pixel maskColor(int region) {
    return {static_cast<std::uint8_t>(region), static_cast<std::uint8_t>(region * 97 + 31),
            static_cast<std::uint8_t>(region * 57 + 201), 255};
}

Elements paintable(Element line) {
    Elements regions = drawnChildren(line);
    std::erase_if(regions, [](Element child) { return hasClass(child, "ink"); });
    return regions;
}

void refill(Element shape, Pixel color) {
    if (hasClass(shape, "ink") || shape.attribute("fill").value() == std::string_view("none")) return;
    addStyle(shape, "fill:rgb(" + std::to_string(color.r) + ',' + std::to_string(color.g) + ',' +
                        std::to_string(color.b) + ')');
    for (const Element child : drawnChildren(shape)) refill(child, color);
}

/// The lines with all their regions in one colour.
Drawing flooded(const SvgFile& file, const Elements& lines, Pixel color) {
    Drawing drawing(file, lines);
    for (const Element line : withClass(drawing.root(), "line")) {
        for (const Element region : paintable(line)) refill(region, color);
    }
    return drawing;
}

/// The one pixel that gives `overWhite` on white and `overBlack` on black.
Pixel unmix(Pixel overWhite, Pixel overBlack) {
    const int alpha = std::clamp(255 - (overWhite.g - overBlack.g), 0, 255);
    if (alpha == 0) return kClearPixel;
    const auto channel = [&](int value) {
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(overBlack.r), channel(overBlack.g), channel(overBlack.b), static_cast<std::uint8_t>(alpha)};
}

/// The region that a finger meets at each pixel of a part, numbered through all its lines; -1 for none and at the rim.
struct TouchMap {
    explicit TouchMap(const std::vector<RegionMask>& masks) {
        PixelRect block;
        for (const RegionMask& mask : masks) block = block.united(grown(mask.raster().block(), 1));
        width = block.size().x;
        labels.assign(static_cast<std::size_t>(width) * block.size().y, -1);
        for (const RegionMask& mask : masks) {
            const int firstLabel = static_cast<int>(regions.size());
            const IVec2 offset = mask.raster().corner - block.min;
            for (int y = 0; y < mask.raster().image.height(); ++y) {
                for (int x = 0; x < mask.raster().image.width(); ++x) {
                    const int region = mask.regionAt({x, y});
                    if (region >= 0) labels[(y + offset.y) * width + x + offset.x] = firstLabel + region;
                }
            }
            regions.insert(regions.end(), mask.regions().begin(), mask.regions().end());
        }
    }

    int width;
    std::vector<int> labels;
    Elements regions;
};

/// For each region, about the radius of the largest circle inside it: a chamfer distance, swept there and back.
std::vector<float> innerRadii(const TouchMap& map) {
    constexpr float kDiagonal = 1.4142f;
    const auto neighbours = std::to_array<std::pair<int, float>>(
        {{1, 1}, {map.width - 1, kDiagonal}, {map.width, 1}, {map.width + 1, kDiagonal}});
    const int count = static_cast<int>(map.labels.size());
    std::vector<float> distance(count, static_cast<float>(count));
    std::vector<float> radii(map.regions.size());
    for (const int direction : {1, -1}) {
        for (int step = 0; step < count; ++step) {
            const int i = direction > 0 ? step : count - 1 - step;
            const int label = map.labels[i];
            if (label < 0) continue;
            for (const auto& [offset, length] : neighbours) {
                const int from = i - direction * offset;
                distance[i] = std::min(distance[i], length + (map.labels[from] == label ? distance[from] : 0));
            }
            if (direction < 0) radii[label] = std::max(radii[label], distance[i]);
        }
    }
    return radii;
}

/// The regions of a line element, back to front. Fails on one without a proper reference colour.
Elements regionsOf(const SvgFile& file, Element line) {
    Elements regions = paintable(line);
    if (std::ssize(regions) > kMaxRegions) file.fail(line, "the line has too many regions");
    for (const Element region : regions) {
        if (referenceColor(region) == kWhitePixel) {
            file.fail(region, "a region needs its own fill=\"#rrggbb\", and not white");
        }
    }
    return regions;
}

}  // namespace

Pixel referenceColor(Element region) {
    return toPixel(parseColor(region.attribute("fill").value()).value_or(kWhite).withAlpha(1));
}

Raster renderLineArt(const SvgFile& file, const Elements& lines, float density) {
    Drawing white = flooded(file, lines, kWhitePixel);
    const Rect area = white.roughBounds();
    Raster art = white.render(area, density, kWhitePixel);
    const Raster black = flooded(file, lines, kBlackPixel).render(area, density, kBlackPixel);
    std::ranges::transform(art.image.pixels(), black.image.pixels(), art.image.pixels().begin(), unmix);
    return art.trimmed();
}

RegionMask::RegionMask(const SvgFile& file, Element line, float density) : regions_(regionsOf(file, line)) {
    Drawing drawing(file, {line});
    drawing.addCss(
        "* { stroke: none !important; opacity: 1 !important; fill-opacity: 1 !important;"
        "    shape-rendering: crispEdges !important }"
        ".ink { display: none !important }");
    int index = 0;
    for (const Element region : paintable(withClass(drawing.root(), "line").at(0))) refill(region, maskColor(index++));
    raster_ = drawing.render(density);
    // A shape that brings a fill of its own, through <use>, is line art.
    for (Pixel& pixel : raster_.image.pixels()) {
        if (pixel.r >= index || pixel != maskColor(pixel.r)) pixel = kClearPixel;
    }
    if (raster_.image.visibleBounds().empty()) file.fail(line, "the line has no paintable pixels");
}

int RegionMask::regionAt(IVec2 pixel) const {
    const Pixel color = raster_.image.at(pixel);
    return color.a == 0 ? -1 : color.r;
}

Image RegionMask::blank() const { return filled(std::vector(regions_.size(), kWhitePixel)); }

Image RegionMask::colored() const {
    std::vector<Pixel> colors(regions_.size());
    std::ranges::transform(regions_, colors.begin(), referenceColor);
    return filled(colors);
}

Image RegionMask::filled(const std::vector<Pixel>& colors) const {
    Image image = raster_.image;
    for (Pixel& pixel : image.pixels()) {
        if (pixel.a != 0) pixel = colors[pixel.r];
    }
    return image;
}

void requireTouchable(const SvgFile& file, const std::vector<RegionMask>& masks) {
    const TouchMap map(masks);
    const std::vector<float> radii = innerRadii(map);
    for (std::size_t i = 0; i < radii.size(); ++i) {
        if (radii[i] >= kFingertip) continue;
        file.fail(map.regions[i], "the region is too small to touch: it has room for a radius of " +
                                      std::to_string(static_cast<int>(radii[i])) + " pixels when zoomed, and needs " +
                                      std::to_string(kFingertip));
    }
}

}  // namespace crayons
