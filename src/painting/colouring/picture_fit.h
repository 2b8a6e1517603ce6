#pragma once

#include <algorithm>
#include <array>

#include "foundation/screen_fit.h"

// Where the colouring screen puts a picture and its controls. The baker sizes the zoomed parts by the same rules.

namespace crayons {

/// The world position that a part's origin zooms to.
inline constexpr Vec3 kZoomedPartPosition{0, 0.1f, 0};

/// What the colouring screen's camera shows at 3:2, in world units.
inline constexpr Vec2 kColouringView{11.52f, 7.68f};

struct PictureFit {
    Vec2 scale{1, 1};
    float y = 0;
};

/// The scale and height of the colouring screen's object for picture 1 to 24.
inline PictureFit pictureFit(int picture, const ScreenFit& screen) {
    const float full = screen.getOnly();
    const float half = screen.getHalf();
    const float grounded = -kColouringView.y / 2 * (1 - half);
    if (screen.isWide()) {
        switch (picture) {
            case 3: return {Vec2(full), grounded};
            case 6:
            case 7: return {Vec2(half)};
            case 15: return {};
            case 21: return {{1, half}};
            default: return {Vec2(full)};
        }
    }
    switch (picture) {
        case 3: return {Vec2(half), grounded};
        case 4: return {Vec2(full), grounded};
        case 5:
        case 9:
        case 12: return {Vec2(full)};
        case 13: return {};
        default: return {Vec2(half)};
    }
}

/// What the colouring screen's camera shows, in world units.
inline Rect colouringView(const ScreenFit& screen) { return Rect::around({0, 0}, kColouringView * screen.getXY()); }

/// The scale that a part of this size zooms to when its picture names none.
inline float fallbackZoomScale(Vec2 part, const ScreenFit& screen) {
    const float across = colouringView(screen).size().x / part.x;
    const float byHeight = 0.8f * screen.getOnly() * kColouringView.y / part.y;
    return 0.85f * (byHeight >= across ? 0.9f * across : byHeight);
}

/// The scale of the colouring screen's crayon strip.
inline float stripScale(const ScreenFit& screen) {
    return screen.isWide() ? 1 - (1 - screen.getOnly()) / 1.5f : screen.getHalf();
}

/// The world y just above the tip of a raised crayon, on a screen without a home bar.
inline float crayonsTop(const ScreenFit& screen) {
    return colouringView(screen).min.y + (screen.isWide() ? 1.3f : 1.54f) * stripScale(screen);
}

/// The widest cut-out that zoomed parts are sized for, in pixels of a screen 1280 wide.
inline constexpr float kWidestCutout = 100;

/// Pictures grow and shrink with the screen's shape, each in its own way, so no one zoom suits every screen. Parts are
/// sized for each range between two of these aspect ratios.
inline constexpr std::array kZoomAspects{1.33f, 1.41f, 1.5f, 1.59f, 1.68f, 1.77f, 1.87f, 1.98f, 2.1f, 2.2f, 2.3f, 2.4f};
inline constexpr std::size_t kZoomRanges = kZoomAspects.size() - 1;

/// The range that a screen lies in, or the nearest.
inline std::size_t zoomRange(const ScreenFit& screen) {
    const auto first = kZoomAspects.begin() + 1;
    return std::upper_bound(first, kZoomAspects.end() - 1, screen.getOnly2() * 16 / 9) - first;
}

/// What the controls cover while a part is zoomed, with a little air around them, in world units. `cutout` is how far
/// a cut-out moves them inwards, in pixels of a screen 1280 wide.
inline std::array<Rect, 5> controlAreas(const ScreenFit& screen, float cutout = 0) {
    const Rect view = colouringView(screen);
    const float u = 1 / screen.getOnly3();
    const float left = view.min.x + cutout / kPixelsPerUnit * u;
    const Rect backAndHint{{view.min.x, view.max.y - 1.46f * u}, {left + 2.76f * u, view.max.y}};
    const Rect more{{view.min.x, view.max.y - 2.56f * u}, {left + 1.41f * u, view.max.y}};
    const Rect toolColumn{{-left - 1.41f * u, view.min.y}, view.max};
    const Rect tick{{-left - 1.6f * u, view.min.y}, {view.max.x, view.min.y + 1.3f * u}};
    const Rect crayons{view.min, {view.max.x, crayonsTop(screen)}};
    return {backAndHint, more, toolColumn, tick, crayons};
}

}  // namespace crayons
