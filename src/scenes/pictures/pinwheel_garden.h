/*
 * Gives each limb its direction and speed from its part and its place in that part's list. Parts
 * are spread sideways on wide screens and vertically on narrow ones, and the finale starts two
 * sprite animations and a drift.
 */
#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// Pinwheels spin against each other and tulips nod. At the end two birds sing and a cloud drifts.
class CanvasActions5 final : public CanvasActions {
public:
    CanvasActions5() { listAction = {{kFlowerpot, {0, 1}}, {kHedgehog, {2, 3}}, {kTulips, {4, 5, 6}}}; }

private:
    enum Part { kFlowerpot = 2, kHedgehog, kTulips };
    enum Ultra { kBird1, kBird2, kCloud };

    void UIAlignment(const Layout& screen) override {
        for (const int part : {2, 3, 5}) {
            screen.wide ? shift(item(part), 1 / screen.r, 1) : shift(item(part), 1, 1 / screen.r);
        }
        if (screen.wide) bg->scale = {1, screen.m, 1};
    }

    void startMotion(int part, int index, Node& limb) override {
        if (part == kTulips) return sway(limb, index == 1 ? -5 : 5, randomRange(1.5f, 3.0f));
        // In both pairs the first wheel goes clockwise in 5 seconds; the second goes
        // anticlockwise, in 4 on the flowerpot and 6 on the hedgehog.
        if (index == 0) return spin(limb, -1, 5);
        spin(limb, 1, part == kFlowerpot ? 4 : 6);
    }

    void playUltra() override {
        animatorOf(*ultra[kBird1]).play();
        animatorOf(*ultra[kBird2]).play();
        drift(*ultra[kCloud], -0.8f, 4);
    }
};

}  // namespace crayons
