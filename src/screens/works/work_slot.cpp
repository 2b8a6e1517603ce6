/*
 * Fills or empties a gallery place and moves it between its resting and lifted states. Both show
 * and clear go through setTexture, which ties the picture node and the tap collider to whether
 * there is a texture.
 */
#include "screens/works/work_slot.h"

#include "engine/input/box_collider.h"
#include "engine/widgets/touch_button.h"

namespace crayons {
namespace {

/// The zoom's backdrop is drawn between the two.
constexpr int kRestingOrder = 150;
constexpr int kLiftedOrder = 152;

}  // namespace

void WorkSlot::clear() { setTexture(nullptr); }

void WorkSlot::show(Image screenshot) {
    const Vec2 pixels = screenshot.size();
    // A 4:3 screenshot gets max(12.8, 9.6) by max(7.2, 9.6), so 12.8 by 9.6: its own shape, with
    // no bare strip in the box.
    image().size =
        glm::max(kCoveredBox, Vec2(kCoveredBox.y * (pixels.x / pixels.y), kCoveredBox.x * (pixels.y / pixels.x)));
    image().node().scale = {kThumbnailScale, kThumbnailScale, 1};
    setTexture(std::make_shared<Texture>(std::move(screenshot)));
}

void WorkSlot::setLifted(bool lifted) {
    node().get<Canvas>().order = lifted ? kLiftedOrder : kRestingOrder;
    node().get<Mask>().setEnabled(!lifted);
    node().get<TouchButton>().setEnabled(!lifted);
}

void WorkSlot::setTexture(TexturePtr texture) {
    // Read before the move, which leaves the pointer null.
    const bool filled = texture != nullptr;
    image().texture = std::move(texture);
    image().node().setActive(filled);
    node().get<BoxCollider>().setEnabled(filled);
}

}  // namespace crayons
