/*
 * Emits, moves and draws the particles of one object. While playing, each update moves and ages
 * them, drops those whose life is over and releases new ones at the set rate. Drawing does not
 * look at the state, so a paused system still shows its particles. `load` rejects empty sprites or
 * colours and lives that are not positive, which `emit` and `draw` rely on.
 */
#include "engine/render/particle_system.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace crayons {
namespace {

constexpr std::size_t kMaxParticles = 1000;
/// See Assets::charge(). It stands for the drawing of that many.
constexpr std::size_t kCost = 8 << 20;
/// The shares of a life that fading takes.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.25f;

float between(Vec2 range) { return randomRange(range.x, range.y); }
float eitherWay(float most) { return randomRange(-most, most); }
std::size_t anyIndex(std::size_t count) { return randomRange(0, static_cast<int>(count) - 1); }

}  // namespace

void ParticleSystem::play() {
    // Only a start from Stopped brings the burst; calling this while playing or paused adds
    // nothing.
    if (state_ == State::Stopped) emit(burst_);
    state_ = State::Playing;
}

void ParticleSystem::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::clear() {
    particles_.clear();
    state_ = State::Stopped;
}

void ParticleSystem::draw(const Painter& painter) {
    for (const Particle& p : particles_) {
        const float lived = p.age / p.life;
        // The lowest of the three wins: a twenty-fifth into its life a particle is at 0.04 / 0.08
        // = 0.5, in the middle at 1, and at nine tenths at 0.1 / 0.25 = 0.4.
        const float opacity = std::min({1.0f, lived / kFadeIn, (1 - lived) / kFadeOut});
        const SpriteFrame& look = sprites_[p.look];
        painter.transformed(Affine::of(p.position, p.angle, Vec2(p.size)))
            .draw(look.texture, look.bounds(), color * p.tint * kWhite.withAlpha(opacity));
    }
}

void ParticleSystem::load(const Fields& fields) {
    Drawable::load(fields);
    fields.assets().charge(kCost);
    Vec4 area{0};
    fields.need("sprites", sprites_);
    fields.read("colors", colors_);
    fields.read("area", area);
    fields.read("rate", rate_);
    fields.read("burst", burst_);
    fields.read("life", life_);
    fields.read("velocity", velocity_);
    fields.read("spread", spread_);
    fields.read("speed", speed_);
    fields.read("gravity", gravity_);
    fields.read("spin", spin_);
    fields.read("size", size_);
    fields.read("autoplay", autoplay_);
    // The setting holds a corner and a size: -1, -1, 2, 2 spans from (-1,-1) to (1,1).
    area_ = {{area[0], area[1]}, {area[0] + area[2], area[1] + area[3]}};
    if (sprites_.empty() || colors_.empty() || life_.x <= 0 || life_.y <= 0) {
        throw std::runtime_error("particles need sprites, colours and a positive life");
    }
}

void ParticleSystem::onEnable() {
    if (autoplay_) play();
}

void ParticleSystem::update() {
    if (!playing()) return;
    const float seconds = engine().deltaTime();
    for (Particle& p : particles_) {
        p.velocity.y += gravity_ * seconds;
        p.position += p.velocity * seconds;
        p.angle += p.spin * seconds;
        p.age += seconds;
    }
    // Done before emitting, so the dead make room under the limit and `draw` never sees a share of
    // life above 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    owed_ += rate_ * seconds;
    // A rate of 30 over 0.05 seconds owes 1.5: one is released now, and the half left over makes
    // it two next time.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);
}

void ParticleSystem::emit(int count) {
    // Particles over the limit are lost rather than postponed, since `update` has already taken
    // them off `owed_`.
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
        // A unit vector in a random direction, which the speed then scales.
        const Vec2 heading = Affine::of({0, 0}, eitherWay(180), Vec2(1)).x;
        const Vec2 scatter{eitherWay(spread_.x), eitherWay(spread_.y)};
        particles_.push_back({.position = {between({area_.min.x, area_.max.x}), between({area_.min.y, area_.max.y})},
                              .velocity = velocity_ + scatter + heading * between(speed_),
                              .angle = 0,
                              .spin = eitherWay(spin_),
                              .size = between(size_),
                              .age = 0,
                              .life = between(life_),
                              .look = anyIndex(sprites_.size()),
                              .tint = colors_[anyIndex(colors_.size())]});
    }
}

}  // namespace crayons
