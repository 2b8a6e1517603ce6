#pragma once

#include <optional>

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
    /// Notes a press, and tells whether it goes on with a run of quick taps that began on another object.
    bool spillsOver(Vec2 point, Node* hit);
    void follow(Vec2 point, float slop);
    void end(Vec2 point);

    Ref<TouchButton> button_;
    Ref<ScrollArea> area_;
    Vec2 pressPoint_{0};
    /// None before the first press, and after the back key: taps on either side of that are no double tap.
    std::optional<double> pressTime_;
    Ref<Node> firstTapped_;
    bool scrolling_ = false;
};

}  // namespace crayons
