#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace crayons {

class ScrollArea;
class TouchButton;

/// Hands the pointer to touch buttons and scroll areas, before any per-frame hook runs.
class Touches {
public:
    /// While this object is shown, only buttons inside it answer, the back key goes to its "onKeyCode", and
    /// nothing else sees any input.
    Ref<Node> modal;

    void dispatch(Input& input);

private:
    void begin(Vec2 point, const Node* within);
    void follow(Vec2 point, float slop);
    void end(Vec2 point);

    Ref<TouchButton> button_;
    Ref<ScrollArea> area_;
    Vec2 pressPoint_{0};
    bool scrolling_ = false;
};

}  // namespace crayons
