/*
 * Chooses a movement for each part and a matching way to end it, since limbs may be turned, moved
 * or scaled. The finale works out the ships' routes from where they stand and starts the glitter,
 * whose drawing order was set beforehand.
 */
#pragma once

#include "engine/render/particle_system.h"
#include "scenes/canvas_actions.h"

namespace crayons {

/// Claws, wings and fronds wave, the ball rolls, the boat bobs and the jellyfish pulses. At the end two ships cross
/// a glittering sea.
class CanvasActions11 final : public CanvasActions {
public:
    CanvasActions11() {
        listAction = {{kCrab, {0, 1}}, {kGull, {2, 3}}, {kPalm, {4, 5}}, {kBall, {6}}, {kBoat, {7}}, {kJellyfish, {8}}};
        stampsAloneCount = true;
    }

private:
    enum Part { kCrab = 1, kJellyfish, kGull, kPalm, kBall, kBoat };
    enum Ultra { kSteamer, kYacht, kGlitter };

    void UIAlignment(const Layout& screen) override {
        if (!screen.wide) return;
        for (const int part : {kCrab, kBall, kJellyfish, kGull, kBoat}) shift(item(part), 1 / screen.r, 1);
    }
    void prepare() override { ultra[kGlitter]->get<ParticleSystem>().order = -10; }

    void startMotion(int part, int index, Node& limb) override {
        // For the crab and the gull, the first limb swings to -10 degrees while the second swings
        // to 10.
        const float againstTheOther = index == 0 ? -10 : 10;
        switch (part) {
            case kCrab: sway(limb, againstTheOther, 1.5f); break;
            case kGull: sway(limb, againstTheOther, 1.4f); break;
            case kPalm: sway(limb, 10, randomRange(1.0f, 2.0f)); break;
            case kBall: spin(limb, 1, 5); break;
            case kBoat: tween::moveLocalY(limb, -0.2f, 0.6f).yoyo(); break;
            default: tween::scale(limb, {1.1f, 0.9f, 1}, 1).yoyo();
        }
    }
    // Must match startMotion. The boat was moved, so it returns to y = 0; the jellyfish was
    // scaled, so turning it upright would leave it squashed.
    void resetMotion(int part, Node& limb) override {
        if (part == kBoat) return settle(limb);
        if (part != kJellyfish) return straighten(limb);
        tween::kill(limb);
        tween::scale(limb, {1, 1, 1}, 1);
    }

    void playUltra() override {
        // Both positions are read before any tween moves the ships. A steamer at x = 0 would sail
        // to -10.4 in 5 seconds, then cross from 7 to -10.4 every 9 seconds.
        const float steamer = ultra[kSteamer]->position.x;
        const float yacht = ultra[kYacht]->position.x;
        cross(*ultra[kSteamer], 5, steamer + 7, steamer - 10.4f, 9);
        cross(*ultra[kYacht], 4, yacht - 7, yacht + 11.4f, 8);
        ultra[kGlitter]->get<ParticleSystem>().play();
    }
};

}  // namespace crayons
