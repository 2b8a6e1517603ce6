#pragma once

#include "engine/render/drawable.h"

namespace crayons {

/// Small sprites that are born, drift and fade, in its object's own coordinates. docs/scenes.md lists its settings.
class ParticleSystem final : public Drawable {
public:
    /// Goes on from a pause; otherwise starts, with its burst.
    void play();
    /// Freezes the particles where they are.
    void pause();
    /// Removes all particles; the next play() starts afresh.
    void clear();
    bool playing() const { return state_ == State::Playing; }

    Rect bounds() const override { return area_; }
    void draw(const Painter& painter) override;
    void load(const Fields& fields) override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float age;
        float life;
        std::size_t look;
        Color tint;
    };

    void onEnable() override;
    void update() override;
    void emit(int count);

    std::vector<SpriteFrame> sprites_;
    std::vector<Color> colors_{kWhite};
    Rect area_;
    float rate_ = 0;
    int burst_ = 0;
    Vec2 life_{1};
    Vec2 velocity_{0};
    Vec2 spread_{0};
    Vec2 speed_{0};
    float gravity_ = 0;
    float spin_ = 0;
    Vec2 size_{1};
    bool autoplay_ = false;

    State state_ = State::Stopped;
    /// The fraction of a particle that the rate has run up but not yet released.
    float owed_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace crayons
