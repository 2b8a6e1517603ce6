/*
 * Measures how far the screen's safe area lies inside its edges, and moves corner-anchored objects
 * by that much on phones. SA::start() stores the insets in one shared record that IsSafeArea()
 * reads, while getOnly() and SafeArea() ask the screen afresh.
 */
#include "foundation/safe_area.h"

#include "foundation/ui_adaptation.h"

namespace crayons {
namespace {

constexpr float kBaseWidth = 1280;

bool onPhone() { return engine().platform() != Platform::Desktop; }

/// The long side, then the short one.
Vec2 sides() {
    const Vec2 size = engine().screen.size();
    return {std::max(size.x, size.y), std::min(size.x, size.y)};
}

// An inset of 88 pixels on a side of 2436 gives 167. Zero becomes -1, because 0 stands for not yet
// recorded.
int recorded(float pixels, float side) {
    const int inset = static_cast<int>(pixels * side / kBaseWidth);
    return inset == 0 ? -1 : inset;
}

// On a screen 2436 wide, 88 pixels become 46 when the camera's native width is 1280; for another
// width the value is divided by getOnly3() before truncation.
float inNativePixels(float inset) {
    const float pixels = inset * kBaseWidth / static_cast<float>(engine().screen.size().x);
    return std::trunc(engine().camera.settings.native.x == kBaseWidth ? pixels : pixels / UIadaptation::getOnly3());
}

}  // namespace

SA::Insets& SA::insets() { return engine().service<Insets>(); }

// Ask only after an SA has started, as the initial 0 is not -1.
bool SA::IsSafeArea() { return onPhone() && insets().left != -1; }

// The platform test is needed because getOnly() gives 1 off phones.
bool SA::hasCutout() { return onPhone() && getOnly() > 0; }

float SA::getOnly() { return onPhone() ? (sides().x - engine().screen.safeArea().size().x) / sides().x : 1; }

void SA::start() {
    const Rect safe = engine().screen.safeArea();
    const Vec2 side = sides();
    insets() = {.left = recorded(safe.min.x, side.x),
                .right = recorded(side.x - safe.max.x, side.x),
                .down = recorded(safe.min.y, side.y),
                .top = recorded(side.y - safe.max.y, side.x)};
}

void SafeArea(CameraAnchor& anchor) {
    if (!onPhone()) return;
    const Rect safe = engine().screen.safeArea();
    if (anchor.anchor == Anchor::LowerLeft || anchor.anchor == Anchor::UpperLeft) {
        anchor.offset.x += inNativePixels(safe.min.x);
    } else if (anchor.anchor == Anchor::LowerRight || anchor.anchor == Anchor::UpperRight) {
        anchor.offset.x -= inNativePixels(static_cast<float>(engine().screen.size().x) - safe.max.x);
    }
}

void SetSafeArea(CameraAnchor& anchor) {
    SafeArea(anchor);
    anchor.apply();
}

}  // namespace crayons
