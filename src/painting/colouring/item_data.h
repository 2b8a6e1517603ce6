#pragma once

#include <span>

#include "engine/scene/node.h"
#include "painting/common/paint_layers.h"

namespace crayons {

/// The paint of a line, which its children "draw" and "draw2" show.
PaintLayers layersOf(const Node& line);

/// One line of the zoomed part, for as long as it is being painted.
class ItemData {
public:
    explicit ItemData(const Node& line);

    /// The region mask: one colour a region, and transparent outside them all. The layers have its size.
    const Image check;
    const PaintLayers layers;
    /// How many pixels can be painted.
    const std::int64_t max;
    /// How many are coloured. Exact at first; then the pens and the bucket add the white pixels that they cover, and
    /// the eraser takes none away.
    std::int64_t current = 0;

    /// Counts `current` afresh.
    std::int64_t getCurrent();

    /// The mask pixel under a world point, on the mask or not, however the line is scaled, turned or moved.
    IVec2 pixelAt(Vec2 point) const;
    bool isPaintable(IVec2 pixel) const { return check.bounds().contains(pixel) && check.at(pixel).a != 0; }
    /// The colour that the hint shows at a pixel of the mask.
    Pixel referenceColor(IVec2 pixel);

private:
    /// Marks the mask's lower left corner.
    Ref<Node> p3_;
    TexturePtr normal_;
    /// Read when the magic pen first asks.
    std::optional<Image> reference_;
};

/// The score of a part, from 60 to 100, by the mean share of its lines that is coloured.
int scoreOf(std::span<const ItemData> lines);

}  // namespace crayons
