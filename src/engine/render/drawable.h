#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace crayons {

/// Drawn in this order within each pass. Not to be confused with the object layer "UI".
enum class SortingLayer { Default, UI, Pen };

/// A component that shows something. Disabling it hides it and leaves the rest of its object running.
/// Drawing goes by sorting layer, then order, then from far to near, then tree order.
class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    Color color;

    /// The box around what it shows, in its object's coordinates.
    virtual Rect bounds() const = 0;
    virtual void draw(const Painter& painter) = 0;

    void load(const Fields& fields) override;
    Drawable* asDrawable() final { return this; }
};

/// What an object inherits from its ancestors for drawing.
struct DrawContext {
    Affine toScreen;
    Rect clip;
    float depth = 0;
    SortingLayer lowestSortingLayer = SortingLayer::Default;
    int order = 0;
    Layer layer = Layer::Default;
};

/// Sorts its object and all below it as a group: its order is added to theirs, and none is drawn in a lower sorting
/// layer than its own.
class Canvas final : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;

    void load(const Fields& fields) override;
    void shapeDrawing(DrawContext& context) const override {
        context.lowestSortingLayer = std::max(context.lowestSortingLayer, sortingLayer);
        context.order += order;
    }
};

/// Crops what its object and all below it draw to an upright rectangle about the object's origin.
class Mask final : public Component {
public:
    Vec2 size{1};

    void load(const Fields& fields) override;
    void shapeDrawing(DrawContext& context) const override {
        context.clip = context.clip.intersected(context.toScreen.bounds(Rect::around({0, 0}, size)));
    }
};

}  // namespace crayons
