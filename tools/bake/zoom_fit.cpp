#include "bake/zoom_fit.h"

#include <algorithm>

namespace crayons {
namespace {

/// World units between a zoomed part and the edge of the screen.
constexpr float kMargin = 0.12f;
constexpr float kMostMagnification = 32;
constexpr int kSearchSteps = 16;
/// How far below the middle the origin may lie, in hundredths of the part's height. The crayon strip pushes the free
/// space upwards, and the first of these centres a part in it.
constexpr std::array kDrops{8, 9, 7, 10, 6, 5, 4, 3, 2, 1, 0};

/// The scale in the world of the picture's own object. The controllers of the big wheel and of the sea shrink it.
Vec2 pictureScale(int picture, const ScreenFit& screen) {
    return pictureFit(picture, screen).scale * (picture == 2 || picture == 3 ? screen.getOnly() : 1);
}

/// The part's outline as a stack of slices, in SVG units.
std::vector<Rect> slicesOf(const Raster& part) {
    constexpr int kRows = 4;
    constexpr int kAir = 2;
    std::vector<Rect> slices;
    for (int y = 0; y < part.image.height(); y += kRows) {
        const PixelRect rows = PixelRect{{0, y}, {part.image.width(), y + kRows}}.intersected(part.image.bounds());
        const PixelRect visible = part.image.cropped(rows).visibleBounds();
        const IVec2 corner = part.corner + rows.min;
        if (visible.empty()) continue;
        const PixelRect slice = grown(visible, kAir);
        slices.push_back({Vec2(corner + slice.min) / part.density, Vec2(corner + slice.max) / part.density});
    }
    return slices;
}

/// A part's outline, and the point that it zooms about.
struct Outline {
    int picture;
    const std::vector<Rect>& slices;
    Vec2 origin;
};

bool fitsOn(const ScreenFit& screen, float cutout, const Outline& part, float magnification) {
    const Vec2 scale = pictureScale(part.picture, screen) * magnification / kPixelsPerUnit;
    const Rect view = grown(colouringView(screen), -kMargin);
    const auto controls = controlAreas(screen, cutout);
    const auto toWorld = [&](Vec2 point) { return (point - part.origin) * scale + Vec2(kZoomedPartPosition); };
    return std::ranges::all_of(part.slices, [&](const Rect& slice) {
        const Rect shown{toWorld(slice.min), toWorld(slice.max)};
        return shown.intersected(view) == shown &&
               std::ranges::all_of(controls, [&](const Rect& control) { return control.intersected(shown).empty(); });
    });
}

float largestOn(float aspect, float cutout, const Outline& part) {
    float fits = 0;
    float tooLarge = kMostMagnification;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float tried = (fits + tooLarge) / 2;
        (fitsOn(ScreenFit({aspect, 1}), cutout, part, tried) ? fits : tooLarge) = tried;
    }
    return fits;
}

std::array<float, kZoomRanges> largestByRange(float cutout, const Outline& part) {
    // The controls change at 3:2, so a range ends just short of the next.
    constexpr float kJustShort = 0.001f;
    std::array<float, kZoomRanges> largest;
    for (std::size_t range = 0; range < kZoomRanges; ++range) {
        largest[range] = std::min(largestOn(kZoomAspects[range], cutout, part),
                                  largestOn(kZoomAspects[range + 1] - kJustShort, cutout, part));
    }
    return largest;
}

/// The origin that lets the part zoom largest on the screen that suits it least.
Vec2 bestOrigin(const Rect& area, int picture, const std::vector<Rect>& slices) {
    Vec2 best = area.center();
    float largest = 0;
    for (const int drop : kDrops) {
        const Vec2 origin = area.center() - Vec2{0, area.size().y * static_cast<float>(drop) / 100};
        const float magnification = std::ranges::min(largestByRange(0, {picture, slices, origin}));
        if (magnification <= largest) continue;
        best = origin;
        largest = magnification;
    }
    return best;
}

}  // namespace

float overviewDensity(int picture) {
    const Vec2 pixels{1920, 1080};
    const ScreenFit screen(pixels);
    return pictureScale(picture, screen).x * pixels.x / colouringView(screen).size().x / kPixelsPerUnit;
}

ZoomFit fitZoom(int picture, const Raster& part, std::optional<Vec2> origin) {
    const std::vector<Rect> slices = slicesOf(part);
    const Outline outline{picture, slices, origin ? *origin : bestOrigin(part.area(), picture, slices)};
    return {outline.origin, largestByRange(0, outline), largestByRange(kWidestCutout, outline)};
}

}  // namespace crayons
