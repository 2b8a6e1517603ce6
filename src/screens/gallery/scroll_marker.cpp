/*
 * Places a marker by how far a scroll area's content has moved.
 */
#include "screens/gallery/scroll_marker.h"

#include <cmath>

#include "engine/scene/fields.h"

namespace crayons {

void ScrollMarker::load(const Fields& fields) {
    fields.need("area", area_);
    fields.need("reach", reach_);
}

void ScrollMarker::update() {
    const float travel = area_->contentLength - area_->visibleLength;
    // Content at -5 with a travel of 20 gives 0.25, so a reach of 1 puts x at -0.5.
    const float progress = travel > 0 ? std::clamp(-area_->content->position.x / travel, 0.0f, 1.0f) : 0;
    node().position.x = std::lerp(-reach_, reach_, progress);
}

}  // namespace crayons
