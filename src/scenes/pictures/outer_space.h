#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// The astronaut and the saucer float and the rocket burns. At the end a moon circles the planet, a shooting star
/// passes, and four stars spin when they are tapped.
class CanvasActions1 final : public CanvasActions {
public:
    CanvasActions1() {
        listAction = {{kAstronaut, {0}}, {kSaucer, {1}}};
        listActionAdd = {{kRocket, {0}}};
        stampsAloneCount = true;
        expose("onButtonSnow", &CanvasActions1::onButtonSnow);
    }

private:
    enum Part { kRocket = 3, kAstronaut = 5, kSaucer = 7 };
    enum Ultra { kMoon, kStarRing, kShootingStar };

    void UIAlignment(const Layout& screen) override {
        if (screen.wide) {
            for (const int part : {2, 4, 6, 3, 7}) shift(item(part), 1 / screen.r, 1);
        }
        ultra[kMoon]->parent()->setParentInPlace(*node().parent());
    }

    void startMotion(int part, int, Node& limb) override {
        bob(limb, part == kAstronaut ? -0.3f : 0.3f, randomRange(1.5f, 2.0f));
    }
    void resetMotion(int, Node& limb) override { tween::pause(limb); }

    void playUltra() override {
        changeSides();
        moveLeft();
        animatorOf(*ultra[kStarRing]).play();
        animatorOf(*ultra[kShootingStar]).play();
        moveStar();
    }

    /// The planet is drawn at order 0, so this takes the moon behind it or in front of it.
    void changeSides() { ultra[kMoon]->get<Sprite>().order *= -1; }
    Tween& orbit(const std::vector<Vec3>& path) {
        changeSides();
        return tween::pathLocal(*ultra[kMoon], path, 10, 1.5f).ease(Ease::InOutQuad);
    }
    void moveLeft() {
        orbit({{0, 0, 0}, {-1.96f, 0.8f, 0}, {-4.16f, 0, 0}}).onComplete([this] { moveRight(); });
    }
    void moveRight() {
        orbit({{-4.16f, 0, 0}, {-1.96f, -0.4f, 0}, {0, 0, 0}}).onComplete([this] { moveLeft(); });
    }

    void moveStar() {
        Node& star = *ultra[kShootingStar];
        star.position = {-7.65f, 0.8f, 0};
        tween::moveLocal(star, {7.47f, -2.74f, 0}, 2.5f).delay(3).onComplete([this] { moveStar(); });
    }

    void onButtonSnow(Node& star) {
        if (isAllDone()) stars_.reverse(star);
    }

    Snowflakes stars_;
};

}  // namespace crayons
