#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace crayons {

/// Lets a drag on its collider, or on anything inside it, slide its content sideways, with inertia and soft ends.
/// The content rests between local x 0 and `visibleLength - contentLength`. Its position may also be set directly.
class ScrollArea final : public Component {
public:
    Ref<Node> content;
    float visibleLength = 1;
    float contentLength = 1;

    /// Puts the content at rest at this local x, or at the nearest end. It starts at 0.
    void scrollTo(float x);
    /// The content's local x, or the end that it is pulled past: where scrollTo would put it back.
    float restingX() const { return withinEnds(content->position.x); }

    void load(const Fields& fields) override;

private:
    friend class Touches;

    /// These take screen points.
    void grab(Vec2 point);
    void drag(Vec2 point);
    void letGo() { grip_.reset(); }

    void update() override;
    float localX(Vec2 screenPoint) const;
    float withinEnds(float x) const;

    /// While dragging: the content's x less the finger's.
    std::optional<float> grip_;
    /// Local units a second.
    float velocity_ = 0;
};

}  // namespace crayons
