#pragma once

#include "engine/core/math.h"

namespace crayons {

enum class Platform { Desktop, Android, IPhone };
enum class Orientation { Landscape, Portrait };

/// The screen as the app sees it: fixed at launch, whatever becomes of the window. Pixels count from the lower left.
class Screen {
public:
    /// The longer side of `size` is the landscape's width, so an upright display shows the app letterboxed.
    /// `cutout` is what a landscape screen loses at its left and its right edge.
    Screen(IVec2 size, IVec2 cutout)
        : landscapeSize_(std::max(size.x, size.y), std::min(size.x, size.y)), cutout_(cutout) {}

    Orientation orientation = Orientation::Landscape;

    IVec2 size() const { return turned(landscapeSize_); }
    /// Width over height.
    float aspect() const { return static_cast<float>(size().x) / static_cast<float>(size().y); }
    Rect safeArea() const { return {turned({cutout_.x, 0}), turned(landscapeSize_ - IVec2{cutout_.y, 0})}; }

private:
    IVec2 turned(IVec2 v) const { return orientation == Orientation::Landscape ? v : IVec2{v.y, v.x}; }

    IVec2 landscapeSize_;
    IVec2 cutout_;
};

}  // namespace crayons
