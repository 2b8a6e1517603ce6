#pragma once

#include "engine/scene/node.h"
#include "painting/common/brush.h"

namespace crayons {

/// The nearest whole pixel; halves go to the even one.
IVec2 nearestPixel(Vec2 pixels);

/// A pen or the eraser on the paper. From begin() to end() the pen cursor shows and the paint loop sounds.
class Stroke {
public:
    /// An instance of the template "pen_cursor", hidden between strokes.
    Ref<Node> penMove;

    bool active() const { return active_; }

    /// `point` is where the cursor goes, in the world; `pixel` is where the tip is on the layers.
    void begin(Vec2 point, IVec2 pixel, bool isEraser);
    /// Call it in every later frame. Returns the way that the tip has come since the last one.
    Segment moveTo(Vec2 point, IVec2 pixel);
    /// Does nothing between strokes.
    void end();

private:
    void placeCursor(Vec2 point) const;

    IVec2 tip_{0};
    bool active_ = false;
    bool isEraser_ = false;
};

}  // namespace crayons
