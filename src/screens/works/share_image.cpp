#include "screens/works/share_image.h"

#include <stdexcept>

#include "foundation/texture_scale.h"

namespace crayons {
namespace {

/// The badge has this scale on a work of this height.
constexpr float kBadgeScale = 0.4f;
constexpr float kFullWorkHeight = 720;

/// Lays a piece, resized to fill a block, over that block of the canvas.
void layOver(Image& canvas, const Image& piece, const PixelRect& block) {
    if (block.intersected(canvas.bounds()) != block) throw std::invalid_argument("a piece overhangs the share image");
    const Image sized = TextureScale::Bilinear(piece, block.size());
    for (int y = 0; y < sized.height(); ++y) {
        const auto below = canvas.row(block.min.y + y).subspan(block.min.x);
        std::ranges::transform(sized.row(y), below, below.begin(), over);
    }
}

}  // namespace

Image composeShareImage(const Image& work, const Image& frame, const Image& badge, const ShareLayout& layout) {
    const IVec2 workCorner = (layout.size - layout.workSize) / 2;
    const int badgeSide = static_cast<int>(static_cast<float>(badge.height()) * kBadgeScale / kFullWorkHeight *
                                           static_cast<float>(layout.workSize.y));
    Image canvas(layout.size, kWhitePixel);
    layOver(canvas, work, {workCorner, workCorner + layout.workSize});
    layOver(canvas, frame, canvas.bounds());
    layOver(canvas, badge, {layout.badgeCorner, layout.badgeCorner + badgeSide});
    return canvas;
}

}  // namespace crayons
