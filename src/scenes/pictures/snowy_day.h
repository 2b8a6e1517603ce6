/*
 * Waves one limb while the picture is being coloured and connects the flakes' buttons during
 * set-up, long before they matter. The finale starts the flakes, and touches then go through the
 * same Snowflakes object, which remembers each direction.
 */
#pragma once

#include "engine/render/particle_system.h"
#include "engine/widgets/touch_button.h"
#include "scenes/canvas_actions.h"

namespace crayons {

/// The snowman waves. At the end snow falls and four big flakes spin, the other way whenever they are touched.
class CanvasActions4 final : public CanvasActions {
public:
    CanvasActions4() { listAction = {{kSnowman, {0}}}; }

private:
    enum Part { kSnowman = 2 };
    // The flakes are entries 1 to 4 of ultra and the snowfall is entry 5, so the loops below
    // include kLastFlake.
    enum Ultra { kChimney, kFirstFlake, kLastFlake = 4, kSnowfall };

    void UIAlignment(const Layout& screen) override {
        if (!screen.wide) return;
        shift(*ultra[kChimney], 1 / screen.r, 1);
        for (const int part : {1, 6, 3, 4}) shift(item(part), 1 / screen.r, 1);
    }
    void prepare() override {
        ultra[kSnowfall]->get<ParticleSystem>().order = 30;
        for (int flake = kFirstFlake; flake <= kLastFlake; ++flake) {
            ultra[flake]->get<TouchButton>().pressed.add(*this, [this](Node& source) { onButtonSnow(source); });
        }
    }

    void startMotion(int, int, Node& limb) override { sway(limb, -5, randomRange(0.5f, 1.3f)); }

    void playUltra() override {
        ultra[kChimney]->setActive(true);
        animatorOf(*ultra[kChimney]).play();
        for (int flake = kFirstFlake; flake <= kLastFlake; ++flake) flakes_.start(*ultra[flake]);
        ultra[kSnowfall]->get<ParticleSystem>().play();
    }

    // The buttons are connected from the start, so without this test a touch could set a flake
    // spinning before the finale.
    void onButtonSnow(Node& flake) {
        if (isAllDone()) flakes_.reverse(flake);
    }

    Snowflakes flakes_;
};

}  // namespace crayons
