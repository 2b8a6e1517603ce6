/*
 * Fits backgrounds, scenery and parts to the screen, each picture by its own factors, and leaves
 * the rest to the base class. Two classes are shared: one adds a bound piece of scenery, the other
 * lends its whole fit to a second picture. Several alignments multiply the current positions, so
 * running them twice would move things twice.
 */
#pragma once

#include "foundation/ui_adaptation.h"
#include "scenes/canvas_actions.h"

namespace crayons {

// Nothing moves in pictures 14 to 24, so all that is their own is how they fit the screen.

/// A picture with a piece of scenery, `hutt`, that comes nearer the middle on wide screens.
class PictureWithHutt : public CanvasActions {
public:
    // The scenery has to be bound before the alignment, which dereferences it on wide screens.
    void load(const Fields& fields) override {
        CanvasActions::load(fields);
        fields.need("hutt", hutt);
    }

protected:
    void UIAlignment(const Layout& screen) override {
        if (!screen.wide) return;
        bg->scale = {1, screen.r, 1};
        shift(*hutt, 1, screen.r);
    }

private:
    Ref<Node> hutt;
};

/// Fairy-tale castle.
class CanvasActions14 final : public PictureWithHutt {
    // The test is repeated because the base's early return ends only the base's call; without it
    // the shifts below would run on narrow screens too.
    void UIAlignment(const Layout& screen) override {
        if (!screen.wide) return;
        PictureWithHutt::UIAlignment(screen);
        for (const int part : {1, 2, 4}) shift(item(part), 1 / screen.r, screen.r);
        shift(item(6), screen.r, screen.r);
        // Sets the position outright: y is -0.4 when r is 0.89, and about -0.38 at 16:9.
        bg->position = {0, screen.r / 0.89f * -0.4f, 0};
    }
};

/// Fruit picnic.
class CanvasActions15 final : public CanvasActions {};

/// Woodland cottage.
class CanvasActions16 final : public PictureWithHutt {};

/// Hot-air balloons.
class CanvasActions17 final : public CanvasActions {
    void UIAlignment(const Layout& screen) override {
        shift(item(2), 1, 1 / (screen.wide ? screen.m : screen.r));
        // Keeps x and replaces y, which is 0.59 when r is 0.88 and about 0.56 at 16:9.
        if (screen.wide) item(1).position = {item(1).position.x, screen.r * 0.59f / 0.88f, 0};
    }
};

/// Savannah.
class CanvasActions18 final : public CanvasActions {};

/// Building site.
class CanvasActions19 final : public CanvasActions {
    void UIAlignment(const Layout& screen) override {
        if (!screen.wide) return;
        for (const int part : {3, 5}) shift(item(part), 1 / screen.r, 1);
        shift(item(4), screen.r, 1);
        flatten(*bg, screen.r);
    }
};

/// Pets.
class CanvasActions20 final : public CanvasActions {
    void UIAlignment(const Layout& screen) override {
        if (screen.wide) flatten(*bg, screen.r);
    }
};

/// Sweet shop.
class CanvasActions21 final : public CanvasActions {
public:
    CanvasActions21() { stampsAloneCount = true; }

private:
    void UIAlignment(const Layout& screen) override {
        // Applies to both shapes, with the milder factor: 0.92 at 16:9, where r would give 0.84.
        // Only narrow screens go on to spread parts.
        flatten(*bg, screen.m);
        if (screen.wide) return;
        for (const int part : {6, 7, 9, 10}) shift(item(part), 1 / screen.m, 1);
    }
};

/// Pirate island.
class CanvasActions22 final : public CanvasActions {
public:
    CanvasActions22() { stampsAloneCount = true; }

private:
    void UIAlignment(const Layout& screen) override {
        flatten(*bg, screen.m);
        // The background is fitted on every screen, but the two parts move outwards only on wide
        // ones.
        if (!screen.wide) return;
        for (const int part : {1, 2}) shift(item(part), 1 / screen.r, 1);
    }
};

/// Mermaid lagoon.
class CanvasActions23 : public CanvasActions {
public:
    CanvasActions23() { stampsAloneCount = true; }

private:
    void UIAlignment(const Layout& screen) override {
        // Wide screens change the x scale and narrow ones the y scale; the other scales are set to
        // 1. CanvasActions24 inherits this along with the stamp setting, so a change here alters
        // both pictures.
        bg->scale = screen.wide ? Vec3{UIadaptation::getOnly2(), 1, 1} : Vec3{1, screen.m, 1};
    }
};

/// Unicorn meadow.
class CanvasActions24 final : public CanvasActions23 {};

}  // namespace crayons
