#pragma once

#include "bake/drawing.h"

namespace crayons {

/// An element of the class "clip": SVG animation that is sampled into frames. The file must outlive it.
class Clip {
public:
    /// Fails if the clip's timing or one of its animations makes no sense.
    Clip(const SvgFile& file, Element element);

    float fps() const { return fps_; }
    int frameCount() const { return frameCount_; }
    Drawing frame(int index) const;

private:
    const SvgFile& file_;
    Element element_;
    float fps_;
    int frameCount_;
};

/// Replaces the animations of a clip inside a Drawing by the values they have at a time in seconds.
void freezeClip(Element clip, float time);

}  // namespace crayons
