/*
 * Runs the drawing surface of the free-drawing screen. loadItem() resets the flags and puts up two
 * layers; update() then turns the held pointer into segments for setColorHand(), or a first touch
 * into a sticker through setPic(). Both end in noteChange() if a pixel layer was really changed.
 */
#include "bridge/ad_control.h"
#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/ui_adaptation.h"
#include "painting/free/panel_free_draw.h"

namespace crayons {
namespace {

/// In pixels of the layers.
constexpr float kPenRadius = 5;
constexpr float kEraserRadius = 14;
constexpr float kStickerScale = 0.9f;
/// How far the rainbow pen's hue moves on with each segment.
constexpr float kHueStep = 3.0f / 365;
/// The cursor hovers a little, so that the fresh line shows under its tip.
constexpr Vec2 kCursorLift{0, 0.1f};
/// Under the strip and all other controls.
constexpr int kGuideOrder = -10;

/// At full saturation and value.
Color colorOfHue(float hue) {
    // Each channel is a clamped ramp around its own point on a scale of six. For hue 0.5 the
    // distances from 3, 2 and 4 are 0, 1 and 1, which give -1, 1 and 1 and, once clamped, cyan.
    const Vec3 distance = glm::abs(hue * 6 - Vec3{3, 2, 4});
    const Vec3 rgb = glm::clamp(Vec3{distance.r - 1, 2 - distance.g, 2 - distance.b}, 0.0f, 1.0f);
    return {rgb.r, rgb.g, rgb.b, 1};
}

Node& showGuide(const LineArt& art, Node& parent) {
    Node& guide = art.instantiateUnder(parent);
    // It is not the child's work, so screenshots leave it out.
    guide.layer = Layer::UI;
    // Only the sprite is switched off, not its node, because lineScale hangs below it and is shown
    // instead.
    guide.child("line1").get<Sprite>().setEnabled(false);
    auto& lines = guide.child("line1/lineScale").get<Sprite>();
    lines.setEnabled(true);
    lines.color = kLineArtTint;
    lines.order = kGuideOrder;
    return guide;
}

}  // namespace

void PanelFreeDraw::loadItem(const LineArt& art) {
    art.makeCurrent();
    isHaveColor = hasUnsavedChanges = isUploadSuccess = false;
    buttonUpload->setActive(false);

    if (currentItem) currentItem->destroyNow();
    if (!art.isBlank()) currentItem = showGuide(art, node());

    layers = {engine().assets.editableTexture("freebg"), engine().assets.editableTexture("freebg2")};
    // The images show the textures that layers holds, so both must be replaced together.
    bgPaint->texture = layers.colours;
    bgPaint2->texture = layers.stamps;
    ads().showBanner(ADALIGN::TOP);
}

void PanelFreeDraw::UIAlignment() const {
    if (!UIadaptation::isWide()) return;
    // Both layers take the same scale to stay aligned; pixelAt() divides it out again.
    bgPaint->node().scale = bgPaint2->node().scale = {Vec2(UIadaptation::getOnly2()), 1};
}

void PanelFreeDraw::update() {
    const Pointer pointer = engine().input.pointer();
    // A stroke also ends when IsShow is set while the finger is down. Drawing goes on only after a
    // new press on the canvas.
    if (ads().IsShow || !pointer.held) return stroke.end();

    const Vec2 point = engine().camera.toWorld(pointer.position);
    if (stroke.active()) {
        // Only the cursor is lifted. The pixel comes from the true point, so the line stays under
        // the finger.
        setColorHand(stroke.moveTo(point + kCursorLift, pixelAt(point)));
    } else if (pointer.wentDown && raycast(pointer.position) == &bgPaint->node()) {
        touchDown(point);
    }
}

void PanelFreeDraw::touchDown(Vec2 point) {
    if (tool == Tool::Stamp) return setPic(pixelAt(point));
    stroke.begin(point, pixelAt(point), tool == Tool::Eraser);
}

IVec2 PanelFreeDraw::pixelAt(Vec2 point) const {
    const Node& canvas = bgPaint->node();
    // Measured from the child "p3", which thus marks pixel (0, 0).
    return nearestPixel((point - Vec2(canvas.child("p3").worldPosition())) * kPixelsPerUnit / canvas.scale.x);
}

void PanelFreeDraw::setColorHand(Segment segment) {
    const Color ink = tool == Tool::Rainbow ? colorOfHue(rainbow) : currentColor;
    const Brush brush = tool == Tool::Eraser ? Brush{kWhitePixel, kEraserRadius} : Brush{toPixel(ink), kPenRadius};
    if (!layers.paint(segment, brush)) return;
    // The hue moves only when something was painted. At about 0.0082 a step it starts again from 0
    // after 122 segments.
    if (tool == Tool::Rainbow) rainbow = rainbow + kHueStep > 1 ? 0 : rainbow + kHueStep;
    noteChange();
}

void PanelFreeDraw::setPic(IVec2 centre) {
    // Divided by the factor that enlarges the canvas on wide screens, so the sticker keeps its
    // visible size there.
    if (!layers.stampSticker(centre, kStickerScale / UIadaptation::getOnly2())) return;
    audio().playTiny();
    noteChange();
}

void PanelFreeDraw::noteChange() {
    isHaveColor = hasUnsavedChanges = true;
    isUploadSuccess = false;
    if (Exchange::Version == VERSION::V560) buttonUpload->setActive(true);
}

}  // namespace crayons
