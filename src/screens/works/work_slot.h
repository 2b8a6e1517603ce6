#pragma once

#include "engine/render/raw_image.h"

namespace crayons {

/// One of the works gallery's six places for a work. Its child "sp1" shows the screenshot, which the slot's mask
/// crops to a thumbnail.
class WorkSlot final : public Component {
public:
    /// The screenshot covers this box, in its own units, whatever its shape.
    static constexpr Vec2 kCoveredBox{12.8f, 7.2f};
    /// From those units to the slot's.
    static constexpr float kThumbnailScale = 0.235f;

    /// Shows nothing and takes no taps.
    void clear();
    void show(Image screenshot);
    /// A lifted slot shows its whole screenshot, in front of the zoom's backdrop, and takes no taps.
    void setLifted(bool lifted);

    /// The size of the whole screenshot, in its own units.
    Vec2 imageSize() const { return image().size; }

private:
    RawImage& image() const { return node().child("sp1").get<RawImage>(); }
    void setTexture(TexturePtr texture);
};

}  // namespace crayons
