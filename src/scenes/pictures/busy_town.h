#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// The aeroplane rocks, and rotors, sirens and exhaust run by themselves. At the end an airship and a train cross
/// the town under fireworks.
class CanvasActions8 final : public CanvasActions {
public:
    CanvasActions8() {
        listAction = {{kAeroplane, {0}}};
        listActionAdd = {{kHelicopter, {0}}, {kPoliceCar, {1}}, {kFireEngine, {2}}, {kRacingCar, {3}}};
        stampsAloneCount = true;
    }

    void load(const Fields& fields) override {
        CanvasActions::load(fields);
        fields.need("hillL", hillL);
        fields.need("hillR", hillR);
    }

private:
    enum Part { kFireEngine = 3, kPoliceCar, kAeroplane, kHelicopter, kRacingCar = 8 };
    enum Ultra { kAirship, kTrain, kFireworks };

    void UIAlignment(const Layout& screen) override {
        shift(*ultra[kAirship], 1, 1 / (screen.wide ? screen.k : screen.r));
        if (screen.wide) return;
        shift(*hillL, screen.r, 1);
        shift(*hillR, screen.r, 1);
    }

    void startMotion(int, int, Node& limb) override {
        sway(limb, -5, randomRange(1.0f, 1.3f));
        bob(limb, -0.2f, randomRange(1.0f, 1.3f));
    }
    void resetMotion(int, Node& limb) override {
        straighten(limb);
        tween::moveLocalY(limb, 0, 0.9f);
    }
    void startAnimation(SpriteAnimator&) override {}
    void holdAnimation(SpriteAnimator&) override {}

    void playUltra() override {
        cross(*ultra[kAirship], 5, 11, -11, 10);
        cross(*ultra[kTrain], 2, -8.7f, 8.7f, 4);
        ultra[kFireworks]->setActive(true);
        animatorOf(*ultra[kFireworks]).play();
    }

    /// The hills that the train's tunnels run through.
    Ref<Node> hillL, hillR;
};

}  // namespace crayons
