/*
 * Turns the pointer into taps in the overview and into paint on the zoomed part. A press looks for
 * a line that can be painted there and stores the line, region and ink in touch; the brush, bucket
 * and sticker methods then work from that record. What they change sets zoom.isHaveColor, which
 * decides whether going back shows a score.
 */
#include "bridge/ad_control.h"
#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "foundation/audio_manager.h"
#include "painting/colouring/panel_draw.h"

namespace crayons {
namespace {

// Both are divided by the zoom's scale, so that they look the same on every part.
constexpr float kBrushRadius = 18;
constexpr float kStickerScale = 1.05f;

}  // namespace

void PanelDraw::update() {
    const Pointer pointer = engine().input.pointer();
    const bool free = !ads().IsShow && !isNormal;
    if (!free || !pointer.held) stroke.end();
    // Forgets a half-made tap, so releasing the finger after the hint or an ad has gone does not
    // zoom a part in.
    if (!free) return inputMouse.reset();
    if (mode == Mode::Overview) return watchForTap(pointer);
    if (mode != Mode::Painting) return;

    const Vec2 point = engine().camera.toWorld(pointer.position);
    if (pointer.wentDown) {
        // The sheet lies behind every control and the touch lock.
        if (raycast(pointer.position) == bgPaint.get()) touchPart(point);
    } else if (stroke.active()) {
        setColorHand(stroke.moveTo(point, touchedLine().pixelAt(point)));
    }
}

void PanelDraw::watchForTap(const Pointer& pointer) {
    if (pointer.wentDown) inputMouse = pointer.position;
    // The release must be at exactly the position of the press, so a drag opens nothing. The
    // exchange also clears the position for the next tap, and an empty one never matches.
    if (!pointer.wentUp || std::exchange(inputMouse, {}) != pointer.position) return;
    const Node* hit = raycast(pointer.position);
    if (hit && hit->tag == "item") moveToScale(*hit);
}

void PanelDraw::touchPart(Vec2 point) {
    const auto& lines = zoom.itemDataList;
    // Where lines overlap, the first in the list takes the touch.
    const auto line =
        std::ranges::find_if(lines, [&](const ItemData& it) { return it.isPaintable(it.pixelAt(point)); });
    if (line == lines.end()) return;
    const IVec2 pixel = line->pixelAt(point);
    touch = {static_cast<std::size_t>(line - lines.begin()), line->check.at(pixel), toPixel(currentColor)};
    switch (tool) {
        case Tool::Stamp: return setPic(pixel);
        case Tool::Bucket: return setColorBucket();
        default: return beginStroke(point, pixel);
    }
}

void PanelDraw::beginStroke(Vec2 point, IVec2 pixel) {
    if (tool == Tool::Eraser) touch.ink = kWhitePixel;
    if (tool == Tool::Magic) touch.ink = touchedLine().referenceColor(pixel);
    // A fully transparent ink starts no stroke, so the moves that follow paint nothing.
    if (touch.ink.a != 0) stroke.begin(point, pixel, tool == Tool::Eraser);
}

void PanelDraw::setColorHand(Segment segment) {
    ItemData& line = touchedLine();
    const Region region{line.check, touch.currentCheckColor};
    // The region confines the stroke to the mask colour first touched. At a zoom scale of 1.5 the
    // radius is 18 / 1.5 = 12.
    const Mark mark = line.layers.paint(segment, {touch.ink, kBrushRadius / zoom.scale}, &region);
    if (mark) zoom.isHaveColor = true;
    // Covered pixels are those that were white before, as paintSegment counts them, so white ink
    // over bare paper must not add to the total.
    if (tool != Tool::Eraser) line.current += mark.covered;
}

void PanelDraw::setColorBucket() {
    ItemData& line = touchedLine();
    line.current += line.layers.fill({line.check, touch.currentCheckColor}, touch.ink).covered;
    zoom.isHaveColor = true;
    audio().playTiny();
}

void PanelDraw::setPic(IVec2 from) {
    if (!touchedLine().layers.stampSticker(from, kStickerScale / zoom.scale)) return;
    zoom.isHaveColor = true;
    audio().playTiny();
}

}  // namespace crayons
