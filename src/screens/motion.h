#pragma once

#include <optional>

#include "engine/motion/tween.h"

namespace crayons {

/// Decoration that scene data can animate by itself: from its start, the object moves and turns by the given
/// amounts, and grows to the given scale.
class Motion final : public Component {
public:
    void load(const Fields& fields) override;

private:
    void start() override;
    void time(Tween& tween) const;

    std::optional<Vec3> move_;
    /// Degrees, anticlockwise.
    std::optional<float> turn_;
    std::optional<float> scale_;
    float seconds_ = 1;
    float delay_ = 0;
    Ease ease_ = Ease::InOutQuad;
    /// Goes there and back without end.
    bool yoyo_ = false;
};

/// Makes its object spring up to its size whenever it is shown. Only the drawing changes, so it takes taps at once.
class PopIn final : public Component {
    void onEnable() override;
};

}  // namespace crayons
