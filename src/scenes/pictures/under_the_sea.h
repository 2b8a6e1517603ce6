/*
 * Moves the sea picture, first part by part through startMotion and then as a whole through
 * playUltra. Each of the two fish swims by a chain of tweens in which the end of one leg starts
 * the next. A tap leads to tickle, which pauses that chain, plays the touch clip and lets the
 * clip's end set the fish swimming again. Resuming the scene has to respect a tickle that is still
 * under way.
 */
#pragma once

#include "engine/widgets/touch_button.h"
#include "scenes/canvas_actions.h"

namespace crayons {

/// The starfish spins, fins and tails wave and bubbles rise. At the end the whole sea stirs, and two fish swim to
/// and fro and play when they are tapped.
class CanvasActions3 final : public CanvasActions {
public:
    CanvasActions3() {
        listAction = {{kStarfish, {0}}, {5, {1}}, {6, {2}}, {7, {3}}, {8, {4}}, {9, {5}}};
        listActionAdd = {{4, {0}}, {6, {1}}, {8, {2}}};
        expose("onFish1", &CanvasActions3::onFish1);
        expose("onFish2", &CanvasActions3::onFish2);
    }

private:
    enum Part { kStarfish = 3, kLastTail = 6 };
    // Indices into ultra. The second jelly is set to 5, so index 4 has no name here, and the names
    // after it run from 6 to 11.
    enum Ultra {
        kFountain,
        kShoal1,
        kShoal2,
        kJelly1,
        kJelly2 = 5,
        kKelp,
        kShrimp1,
        kShrimp2,
        kRipples,
        kFish1,
        kFish2
    };

    struct Fish {
        Ultra object;
        float distance;
        float seconds;
        /// The way it is drawn: 1 right, -1 left.
        float faces;
        const char* touchClip;
        const char* normalClip;
    };
    static constexpr Fish kFirstFish{kFish1, 1.7f, 2, -1, "fish1Touch", "fish1Normal"};
    static constexpr Fish kSecondFish{kFish2, 1.5f, 3, 1, "fish2Touch", "fish2Normal"};

    void UIAlignment(const Layout& screen) override {
        shrink(node(), screen.r);
        shift(*ultra[kFish2], 1, screen.m);
        if (screen.wide) shift(*ultra[kFish1], 1, screen.m);
    }

    void startMotion(int part, int, Node& limb) override {
        if (part == kStarfish) return spin(limb, 1, 5);
        // Parts 4 to 6 sway by -10 and parts 7 to 9 by -5, each with its own random time.
        sway(limb, part <= kLastTail ? -10 : -5, randomRange(1.0f, 2.0f));
    }

    /// In this picture the overlays stay on during a zoom.
    void beforeZoom(int part) override {
        if (part != kStarfish) straighten(item(part));
    }

    void playUltra() override {
        ultra[kFountain]->setActive(true);
        animatorOf(*ultra[kFountain]).play();
        drift(*ultra[kShoal2], 0.8f, randomRange(6.0f, 8.0f));
        drift(*ultra[kShoal1], -0.8f, randomRange(6.0f, 8.0f));
        bob(*ultra[kJelly1], 0.5f, randomRange(5.0f, 8.0f));
        animatorOf(*ultra[kJelly1]).play();
        bob(*ultra[kJelly2], -0.5f, randomRange(5.0f, 8.0f));
        animatorOf(*ultra[kJelly2]).playFromFrame(20);
        // The kelp first leans to 2 degrees, and its sway starts only when that turn is done, so
        // that two tweens never work on its rotation together.
        tween::turn(*ultra[kKelp], {0, 0, 2}, 1.5f).ease(Ease::InOutQuad).onComplete([this] {
            sway(*ultra[kKelp], -2, 1.5f);
        });
        drift(*ultra[kShrimp1], -3, randomRange(1.0f, 2.0f));
        drift(*ultra[kShrimp2], 3, randomRange(1.0f, 2.0f));
        drift(*ultra[kRipples], -5, randomRange(2.5f, 3.5f));
        for (const Fish& fish : {kSecondFish, kFirstFish}) {
            ultra[fish.object]->setActive(true);
            swim(fish, fish.faces);
        }
    }
    void resumeUltra() override {
        CanvasActions::resumeUltra();
        for (const Fish& fish : {kFirstFish, kSecondFish}) {
            // A fish still in its touch clip must not swim yet. The handler that tickle left on
            // its animator plays the tween when the clip ends.
            if (animatorOf(*ultra[fish.object]).isPlaying(fish.touchClip)) tween::pause(*ultra[fish.object]);
        }
    }

    /// One leg to the right (1) or the left (-1), and then the next.
    void swim(const Fish& fish, float direction) {
        Node& body = *ultra[fish.object];
        // The first fish is drawn facing left (-1), so its leg to the right gives 1 * -1 = -1 and
        // mirrors it, while its leg to the left gives 1.
        body.get<Sprite>().scale = {direction * fish.faces, 1};
        // The lambda keeps its own copy of the fish, as playUltra passes an element of a temporary
        // list. Legs are relative and alternate, so the first fish goes 1.7 left and then 1.7
        // back.
        tween::moveLocalX(body, direction * fish.distance, fish.seconds).relative().onComplete([=, this] {
            swim(fish, -direction);
        });
    }

    void onFish1() { tickle(kFirstFish); }
    void onFish2() { tickle(kSecondFish); }
    void tickle(const Fish& fish) {
        Node& body = *ultra[fish.object];
        // Off until the touch clip ends, so that a second tap cannot start the clip over.
        body.get<TouchButton>().setEnabled(false);
        tween::pause(body);
        animatorOf(body).play(fish.touchClip);
        animatorOf(body).onCompleted = [&body, fish] {
            body.get<TouchButton>().setEnabled(true);
            animatorOf(body).play(fish.normalClip);
            animatorOf(body).onCompleted = nullptr;
            tween::play(body);
        };
    }
};

}  // namespace crayons
