#pragma once

#include "engine/render/particle_system.h"

// Components that set the drawing order of their object when it starts.

namespace crayons {

class SortOrder final : public Component {
public:
    void load(const Fields& fields) override;

private:
    void start() override { node().get<ParticleSystem>().order = sortOrder_; }

    int sortOrder_ = 0;
};

/// Sorts and steers its own particle system and those of three other objects as one effect.
class SortOrderPar final : public Component {
public:
    SortOrderPar();

    /// Pauses all four.
    void stop();
    /// Starts all four afresh.
    void play();

    void load(const Fields& fields) override;

private:
    void start() override;

    std::array<Ref<ParticleSystem>, 4> systems_;
    int sortingOrder_ = 10;
};

class TextMeshOrder final : public Component {
public:
    void onDraw();

    void load(const Fields& fields) override;

private:
    void start() override { onDraw(); }

    int sortOrder_ = 0;
    SortingLayer sortOrderName_ = SortingLayer::Default;
};

}  // namespace crayons
