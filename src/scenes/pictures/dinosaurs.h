#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// The tyrannosaur wags, the pterosaur flaps and bobs, and the hatchling blows hearts. At the end the volcano erupts.
class CanvasActions12 final : public CanvasActions {
public:
    CanvasActions12() {
        listAction = {{kRex, {0}}, {kPterosaur, {1, 2}}};
        listActionAdd = {{kHatchling, {0}}};
    }

private:
    enum Part { kHatchling = 1, kLongNeck, kRex = 4, kPterosaur };

    void UIAlignment(const Layout& screen) override {
        if (screen.wide) {
            for (const auto& part : itemGO) shift(*part, 1 / screen.r, 1);
            bg->scale = {1, screen.r, 0};
        } else {
            for (const int part : {kHatchling, kLongNeck}) shift(item(part), 1, 1 / screen.k);
            shift(item(kPterosaur), 1, 1 / screen.r);
            bg->scale = {screen.r, 1, 0};
        }
    }

    void startPart(int part) override {
        if (part != kPterosaur) return;
        tween::isLive(item(part)) ? tween::play(item(part)) : bob(item(part), 0.3f, randomRange(1.0f, 1.3f));
    }
    void holdPart(int part) override {
        if (part == kPterosaur) tween::pause(item(part));
    }

    void startMotion(int part, int index, Node& limb) override {
        if (part == kRex) return sway(limb, -5, randomRange(1.0f, 1.3f));
        sway(limb, index == 0 ? -35 : 35, 1);  // the wings beat against each other
    }

    void playUltra() override { animatorOf(*ultra[0]).play(); }
};

}  // namespace crayons
