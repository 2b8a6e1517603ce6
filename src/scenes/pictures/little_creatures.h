/*
 * Moves limbs according to their part and their place in its list, and undoes each movement along
 * the axis it used. There is no finale of its own.
 */
#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// The spider rides her thread, the butterfly flaps, the bee buzzes and the ladybird opens her wings.
class CanvasActions6 final : public CanvasActions {
public:
    CanvasActions6() {
        listAction = {{kSpider, {0}}, {kButterfly, {1, 2}}, {kLadybird, {3, 4}}};
        listActionAdd = {{kBee, {0}}, {kLadybird, {1}}};
    }

private:
    enum Part { kSpider = 1, kButterfly, kBee, kSnail, kLadybird };

    void UIAlignment(const Layout& screen) override {
        if (screen.wide) return;
        shift(item(kButterfly), screen.m, 1);
        shift(item(kSnail), 1, 1 / screen.r);
    }

    void startMotion(int part, int index, Node& limb) override {
        // Mirrors a pair of wings: the first butterfly wing turns to 40 degrees about y, the
        // second to -40. The ladybird's turn has no yoyo, so her wings open once and stay open.
        const float side = index == 0 ? 1 : -1;
        if (part == kSpider) bob(limb, -0.8f, 2);
        if (part == kButterfly) tween::turn(limb, {0, 40 * side, 0}, 1).yoyo();
        if (part == kLadybird) tween::turn(limb, {0, 0, -10 * side}, 1);
    }
    void resetMotion(int part, Node& limb) override { part == kSpider ? settle(limb) : straighten(limb); }
};

}  // namespace crayons
