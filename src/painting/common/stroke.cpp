/*
 * Follows one stroke from press to release, moving the cursor, running the paint sound and
 * remembering the last pixel so that each move yields a segment that joins the one before.
 */
#include "painting/common/stroke.h"

#include <cmath>
#include <utility>

#include "engine/render/sprite.h"
#include "foundation/audio_manager.h"

namespace crayons {

IVec2 nearestPixel(Vec2 pixels) { return {std::lrint(pixels.x), std::lrint(pixels.y)}; }

void Stroke::begin(Vec2 point, IVec2 pixel, bool isEraser) {
    active_ = true;
    isEraser_ = isEraser;
    tip_ = pixel;
    const std::string look = isEraser ? "eraserMove" : "penMove";
    penMove->get<Sprite>().setSprite(look);
    penMove->child("s").get<Sprite>().setSprite(look + "2");
    placeCursor(point);
    penMove->setActive(true);
    audio().playPaint(true, isEraser);
}

Segment Stroke::moveTo(Vec2 point, IVec2 pixel) {
    // A resting tip silences the loop, and the segment returned has no length, so it paints
    // nothing.
    if (pixel == tip_) {
        audio().pausePaint();
    } else {
        audio().resumePaint();
    }
    placeCursor(point);
    return {std::exchange(tip_, pixel), pixel};
}

void Stroke::end() {
    // Clears the flag and tests its old value in one step, so a second call stops nothing twice.
    if (!std::exchange(active_, false)) return;
    audio().playPaint(false, isEraser_);
    penMove->setActive(false);
}

void Stroke::placeCursor(Vec2 point) const { penMove->setWorldPosition({point, 0}); }

}  // namespace crayons
