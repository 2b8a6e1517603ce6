#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// The cow and the horse nod, the tractor shakes and puffs, and chicks hop. At the end the mills and the sun turn
/// and the clouds drift.
class CanvasActions9 final : public CanvasActions {
public:
    CanvasActions9() {
        listAction = {{kCow, {0}}, {kTractor, {1}}, {kHorse, {2}}};
        listActionAdd = {{kTractor, {0}}, {kHen, {1}}};
        stampsAloneCount = true;
    }

    void load(const Fields& fields) override {
        CanvasActions::load(fields);
        fields.need("fence", fence);
        fields.need("cao", cao);
    }

private:
    enum Part { kCow = 1, kHorse = 3, kTractor = 5, kHen };
    enum Ultra { kWindmill, kWindPump, kSunRays, kCloud1, kCloud2 };

    void UIAlignment(const Layout& screen) override {
        if (!screen.wide) return;
        for (const int part : {1, 6, 2, 3, 4}) shift(item(part), 1 / screen.r, 1);
        shift(*fence, 1, screen.r);
        cao->setParentInPlace(*node().parent());
    }

    void startMotion(int part, int, Node& limb) override {
        if (part != kTractor) return sway(limb, -5, randomRange(1.0f, 1.3f));
        tween::moveLocalY(limb, 0.1f, 0.2f).yoyo();
    }
    void resetMotion(int part, Node& limb) override { part == kTractor ? settle(limb) : straighten(limb); }

    void playUltra() override {
        spin(*ultra[kWindmill], 1, randomRange(7.0f, 10.0f));
        spin(*ultra[kWindPump], 1, randomRange(3.0f, 5.0f));
        spin(*ultra[kSunRays], 1, randomRange(10.0f, 13.0f));
        drift(*ultra[kCloud1], 0.7f, randomRange(4.0f, 6.0f));
        drift(*ultra[kCloud2], -0.7f, randomRange(3.5f, 6.0f));
    }

    Ref<Node> fence;
    /// The grass along the bottom.
    Ref<Node> cao;
};

}  // namespace crayons
