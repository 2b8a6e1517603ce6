/*
 * Runs a picture whose parts hang on a turning wheel. Limbs wave as their parts are coloured, and
 * a zoomed cabin is stood upright and then given its angle back. The finale turns the wheel while
 * tweens on the parts counter its rotation, so wheel and parts have to be paused and resumed
 * together.
 */
#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// The riders and the clown wave. At the end the wheel turns under fireworks, and a tap stops or starts either.
class CanvasActions2 final : public CanvasActions {
public:
    CanvasActions2() {
        listAction = {{1, {0}}, {2, {1}}, {3, {2}}, {4, {3}}, {5, {4, 5}}, {6, {6}}};
        expose("onAN1", &CanvasActions2::onAN1);
        expose("onAN2", &CanvasActions2::onAN2);
    }

    void load(const Fields& fields) override {
        CanvasActions::load(fields);
        fields.need("ob1", ob1);
        fields.need("chexiang", chexiang);
    }

private:
    enum Ultra { kFireworks, kLights, kWheel };

    void UIAlignment(const Layout& screen) override {
        shrink(node(), screen.r);
        // At 16:9, where r is 0.84, x is multiplied by 1.16 and moves outwards; on narrower
        // screens it is multiplied by r and moves inwards.
        ob1->position.x *= screen.wide ? 2 - screen.r : screen.r;
        if (!screen.wide) shrink(*ob1, screen.r);
    }

    void startMotion(int, int, Node& limb) override { sway(limb, 10, randomRange(1.0f, 2.0f)); }

    // Part numbers start at 1, so with five cabins part 6 returns early and zoomedCabin stays
    // empty.
    void beforeZoom(int part) override {
        hideOverlays();
        if (part > std::ssize(chexiang)) return;
        zoomedCabin = item(part);
        cabinRotation = chexiang[part - 1]->worldRotation();
        zoomedCabin->setWorldRotation({0, 0, 0});
    }
    // The exchange empties zoomedCabin, so an angle is restored once and a later zoom of a part
    // without a cabin changes nothing.
    void afterZoom() override {
        if (const auto cabin = std::exchange(zoomedCabin, {})) cabin->setWorldRotation(cabinRotation);
    }

    void playUltra() override {
        animatorOf(*ultra[kFireworks]).play();
        animatorOf(*ultra[kLights]).play();
        spin(*ultra[kWheel], 1, 10);
        // Made after the wheel's tween, these set the cabins upright again in every frame.
        for (const auto& part : itemGO) sway(*part, 0, 1);
    }
    // The base class reaches only what is in ultra; the tweens that keep the parts upright sit on
    // the parts themselves.
    void pauseUltra() override {
        CanvasActions::pauseUltra();
        for (const auto& part : itemGO) tween::pause(*part);
    }
    void resumeUltra() override {
        CanvasActions::resumeUltra();
        for (const auto& part : itemGO) tween::play(*part);
    }

    static void toggle(SpriteAnimator& animator) { animator.paused() ? animator.resume() : animator.pause(); }
    void onAN1() {
        if (isAllDone()) toggle(animatorOf(*ultra[kFireworks]));
    }
    void onAN2() {
        if (!isAllDone()) return;
        tween::togglePause(*ultra[kWheel]);
        for (const auto& part : itemGO) tween::togglePause(*part);
        toggle(animatorOf(*ultra[kLights]));
    }

    /// The big top.
    Ref<Node> ob1;
    /// The cabins of parts 1 to 5.
    Objects chexiang;
    Ref<Node> zoomedCabin;
    Vec3 cabinRotation{0};
};

}  // namespace crayons
