#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// The ball bounces and the jack springs from his box. At the end the dolls' house slides aside, and five nesting
/// dolls step out of one another and back in.
class CanvasActions7 final : public CanvasActions {
public:
    CanvasActions7() {
        listAction = {{kJackInTheBox, {0}}, {kBall, {1}}};
        listActionAdd = {{kJackInTheBox, {0}}};
    }

private:
    enum Part { kBall = 3, kJackInTheBox = 7 };
    enum Ultra { kFirstDoll, kDollsHouse = 5 };

    struct Step {
        int doll;
        float x;
    };
    /// Out to the left, the largest first, and home again, the smallest first.
    static constexpr std::array<Step, 10> kSteps{{{0, -0.15599996f},
                                                  {1, -1.08f},
                                                  {2, -1.15f},
                                                  {3, -1.22f},
                                                  {4, -1.23f},
                                                  {4, 0},
                                                  {3, 0},
                                                  {2, 0},
                                                  {1, 0},
                                                  {0, 0.957f}}};

    std::span<const Ref<Node>> dolls() const { return std::span(ultra).first(kDollsHouse); }

    void UIAlignment(const Layout& screen) override {
        for (const int part : {1, 6, 7}) shift(item(part), screen.wide ? 1 / screen.m : screen.m, 1);
    }
    void prepare() override {
        for (const auto& doll : dolls()) normal.emplace_back(doll->child("normal").get<Sprite>());
        ultra[kFirstDoll]->setActive(false);
    }

    void startMotion(int part, int, Node& limb) override {
        if (part == kJackInTheBox) return poseLid(limb, -180, {-0.807f, 0.557f, 1});
        tween::moveLocalY(limb, -0.4f, 1).ease(Ease::InQuad).yoyo();
    }
    void resetMotion(int part, Node& limb) override {
        part == kBall ? settle(limb) : poseLid(limb, 0, {0.019f, 0.331f, 1});
    }
    static void poseLid(Node& lid, float degrees, Vec3 position) {
        lid.rotation = {0, 0, degrees};
        lid.position = position;
    }

    void playUltra() override {
        for (const auto& doll : dolls()) doll->setActive(true);
        playTaoWa(0);
        tween::moveLocalX(*ultra[kDollsHouse], -1.01f, 1);
    }
    void pauseUltra() override {
        for (const auto& doll : dolls()) tween::pause(*doll);
    }

    /// Moves the nesting dolls, from this step on.
    void playTaoWa(std::size_t step) {
        const auto [doll, x] = kSteps[step];
        tween::moveLocalX(*ultra[doll], x, 0.5f).delay(0.5f).onComplete([=, this] {
            playTaoWa((step + 1) % kSteps.size());
        });
    }
};

}  // namespace crayons
