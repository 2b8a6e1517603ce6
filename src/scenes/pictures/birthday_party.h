/*
 * Rocks one limb, leaves the other parts' effects to sprite animations listed in listActionAdd,
 * and ends with a spinning star and two particle systems. The alignment treats the cake apart from
 * the other parts.
 */
#pragma once

#include "engine/render/particle_system.h"
#include "scenes/canvas_actions.h"

namespace crayons {

/// The panda rocks, the candles burn, the balloons sparkle and sweets fall. At the end a star turns in confetti.
class CanvasActions10 final : public CanvasActions {
public:
    CanvasActions10() {
        listAction = {{kPanda, {0}}};
        listActionAdd = {{kCake, {0, 1}}, {kBalloons, {2}}, {kPinata, {3}}};
        stampsAloneCount = true;
    }

private:
    enum Part { kPanda = 1, kCake, kBalloons, kPinata };
    enum Ultra { kStar, kConfetti, kFountain };

    void UIAlignment(const Layout& screen) override {
        for (const int part : {kBalloons, kPinata}) shift(item(part), screen.wide ? 1 / screen.r : screen.r, 1);
        if (!screen.wide) return shift(item(kCake), screen.r, 1);
        // At 16:9, k is 0.68 and m is 0.92, so the cake's x grows about 1.47 times and its y
        // shrinks to 0.92. Narrow screens have already returned, leaving background and star as
        // they were.
        shift(item(kCake), 1 / screen.k, screen.m);
        bg->scale = {1, screen.r, 1};
        shift(*ultra[kStar], 1, screen.k);
    }

    void startMotion(int, int, Node& limb) override { sway(limb, -5, 0.8f); }

    void playUltra() override {
        spin(*ultra[kStar], 1, 7);
        for (const int effect : {kConfetti, kFountain}) {
            auto& particles = ultra[effect]->get<ParticleSystem>();
            particles.order = 0;
            particles.play();
        }
    }
};

}  // namespace crayons
