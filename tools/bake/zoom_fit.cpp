#include "bake/zoom_fit.h"

#include <algorithm>
#include <array>

#include "painting/colouring/picture_fit.h"

namespace crayons {
namespace {

constexpr std::array kAspects{4 / 3.0f,  1.4f, 1.45f, 1.499f, 1.5f,      1.6f, 1.7f,
                              16 / 9.0f, 1.9f, 2.0f,  2.2f,   21 / 9.0f, 2.4f};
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

bool fitsOn(const ScreenFit& screen, int picture, const std::vector<Rect>& slices, const ZoomFit& fit, bool cramped) {
    const Vec2 scale = pictureScale(picture, screen) * fit.magnification / kPixelsPerUnit;
    const Rect view = grown(colouringView(screen), -kMargin);
    const auto controls = controlAreas(screen, cramped || !isCrampedByCutout(screen) ? kWidestCutout : 0);
    const auto toWorld = [&](Vec2 point) { return (point - fit.origin) * scale + Vec2(kZoomedPartPosition); };
    return std::ranges::all_of(slices, [&](const Rect& slice) {
        const Rect shown{toWorld(slice.min), toWorld(slice.max)};
        return shown.intersected(view) == shown &&
               std::ranges::all_of(controls, [&](const Rect& control) { return control.intersected(shown).empty(); });
    });
}

ZoomFit largestAbout(Vec2 origin, int picture, const std::vector<Rect>& slices, bool cramped = false) {
    float fits = 0;
    float tooLarge = kMostMagnification;
    for (int step = 0; step < kSearchSteps; ++step) {
        const ZoomFit tried{origin, (fits + tooLarge) / 2};
        const auto fitsAt = [&](float aspect) {
            return fitsOn(ScreenFit({aspect, 1}), picture, slices, tried, cramped);
        };
        (std::ranges::all_of(kAspects, fitsAt) ? fits : tooLarge) = tried.magnification;
    }
    return {origin, fits};
}

ZoomFit largestAboutAnyOrigin(const Rect& area, int picture, const std::vector<Rect>& slices) {
    ZoomFit best{area.center(), 0};
    for (const int drop : kDrops) {
        const Vec2 below{0, area.size().y * static_cast<float>(drop) / 100};
        const ZoomFit fit = largestAbout(area.center() - below, picture, slices);
        if (fit.magnification > best.magnification) best = fit;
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
    ZoomFit fit = origin ? largestAbout(*origin, picture, slices) : largestAboutAnyOrigin(part.area(), picture, slices);
    fit.besideCutout = largestAbout(fit.origin, picture, slices, true).magnification;
    return fit;
}

}  // namespace crayons
