/*
 * Takes a part from the overview to the middle of the screen and back. The mode steps through
 * ZoomingIn, Painting, Scoring if something was painted, and ZoomingOut, and the end of each move
 * tween starts the next step. moveToScale records in zoom what the part must return to, and
 * returnToOverview restores it and empties zoom. Saving happens in between, while zoom still names
 * the part.
 */
#include "bridge/ad_control.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_animator.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/lock_screen.h"
#include "foundation/saved_keys.h"
#include "foundation/ui_adaptation.h"
#include "painting/colouring/item_color.h"
#include "painting/colouring/panel_draw.h"
#include "painting/colouring/part.h"
#include "painting/colouring/picture_fit.h"
#include "painting/common/crayon_strip.h"

namespace crayons {
namespace {

constexpr float kZoomSeconds = 1;
constexpr float kBurstSeconds = 0.5f;

float zoomScale(const std::vector<std::vector<float>>& itemScale, const Node& target) {
    // Rows are screen ranges and columns are parts, so "item3" reads scales[2]. A missing row, a
    // row that is too short or a 0 leads to the fallback.
    const int number = partNumber(target.parent()->name);
    if (const std::size_t range = zoomRange(UIadaptation::fit()); range < itemScale.size()) {
        const std::vector<float>& scales = itemScale[range];
        if (number <= std::ssize(scales) && scales[number - 1] != 0) return scales[number - 1];
    }
    return fallbackZoomScale(target.get<Sprite>().bounds().size(), UIadaptation::fit());
}

/// Moves all that a line draws to a sorting layer, and shows its fine line art or the overview's.
void showLine(const Node& line, SortingLayer layer, bool zoomed) {
    line.get<Sprite>().sortingLayer = layer;
    for (const char* child : {"lineScale", "draw", "normal", "draw2"}) {
        line.child(child).get<Sprite>().sortingLayer = layer;
    }
    line.get<Sprite>().setEnabled(!zoomed);
    line.child("lineScale").get<Sprite>().setEnabled(zoomed);
}

/// The baked scales leave no room for crayons that a home bar has lifted, so a part that would reach them shrinks.
float clearOfCrayons(float scale, const Node& target, float lift) {
    if (lift == 0) return scale;
    constexpr float kAir = 0.05f;
    // The world distance from the zoomed part's origin down to the lifted crayons, less the air.
    const float room = kZoomedPartPosition.y - crayonsTop(UIadaptation::fit()) - lift - kAir;
    const float belowOrigin = -target.toParent().bounds(target.get<Sprite>().bounds()).min.y;
    // The scale of the part's own parent turns this into world units for each unit of the part's
    // local scale. With a depth of 1.6 and room for 2, a scale of 1.5 would reach 2.4, so it
    // becomes 2 / 1.6 = 1.25.
    const float depth = belowOrigin * target.parent()->parent()->toWorld().scale().y;
    return depth * scale > room && room > 0 ? room / depth : scale;
}

/// Each colour once, in order of first appearance.
std::vector<Color> recommendedColors(const std::vector<Ref<Node>>& lines) {
    std::vector<Color> colors;
    for (const Ref<Node>& line : lines) {
        for (const Color& color : line->get<ItemColor>().getColor()) {
            if (std::ranges::count(colors, color) == 0) colors.push_back(color);
        }
    }
    return colors;
}

}  // namespace

void PanelDraw::enter(Mode next) {
    mode = next;
    // A stroke must not outlive the mode it began in, or it would go on with a touch record that
    // no longer fits.
    stroke.end();
    if (mode == Mode::Overview || mode == Mode::Painting) {
        LockScreen::getInstance().unlockAll();
    } else {
        LockScreen::getInstance().lockAll();
    }
}

void PanelDraw::moveToScale(const Node& target) {
    // The tap hits a child of the part; the part itself is what moves.
    Node& part = *target.parent();
    enter(Mode::ZoomingIn);
    controls.clearForZoom();
    audio().playScaleTo();
    // Replaces the whole record before any tween starts, so the stored position, rotation and
    // scale are those of the overview. itemDataList stays empty until beginPainting.
    zoom = {.currentItem = part,
            .scale = clearOfCrayons(zoomScale(itemScale, target), target, homeBarLift()),
            .currentItemPos = part.worldPosition(),
            .currentItemRotation = part.worldRotation(),
            .currentItemScale = part.scale,
            .lines = linesOf(part)};
    panel_action->send("pauseAll", part.name);

    for (const Ref<Node>& line : zoom.lines) {
        // Noted before showLine overwrites it, and in the order of lines, because returnToOverview
        // pairs the two lists by index.
        zoom.sortingLayers.push_back(line->get<Sprite>().sortingLayer);
        showLine(*line, SortingLayer::UI, true);
    }
    tween::fade(*bgPaint, 1, kZoomSeconds).ease(Ease::Linear);
    tween::scale(part, {zoom.scale, zoom.scale, 1}, kZoomSeconds);
    // The tweens all last equally long, and this one alone carries the callback, so painting
    // begins once.
    tween::move(part, kZoomedPartPosition, kZoomSeconds).onComplete([this] { beginPainting(); });
}

void PanelDraw::beginPainting() {
    enter(Mode::Painting);
    for (const Ref<Node>& line : zoom.lines) zoom.itemDataList.emplace_back(*line);
    // From here on a press can reach the part, since update paints only when the raycast hits this
    // sheet.
    bgPaint->get<BoxCollider>().setEnabled(true);
    engine().events.raise(events::kItemToScale, recommendedColors(zoom.lines));

    resetTool();
    toolButtons.highlight(tool);
    buttonNormalAll->get<Sprite>().setSprite("ck_button_di2");
    if (isPlayNormal) buttonNormalAll->get<SpriteAnimator>().play();
    controls.showForPainting();
    ads().showBanner(ADALIGN::TOP);
    offerMore();
}

void PanelDraw::showScore() {
    enter(Mode::Scoring);
    // The mode stays at Scoring until PanelChuo::kDone arrives and onChuoCallBack starts the way
    // back.
    instantiate(scoreInstantiate).send("init", std::to_string(scoreOf(zoom.itemDataList)));
}

void PanelDraw::onChuoCallBack() {
    // Ignores the event in other modes, for instance when skipToOverview has already sent the part
    // back.
    if (mode == Mode::Scoring) moveToNormal();
}

void PanelDraw::moveToNormal() {
    enter(Mode::ZoomingOut);
    // Must come before resetTool, which clears isNormal. With the hint on, onNormal has already
    // stopped the animation.
    if (!isNormal) buttonNormalAll->get<SpriteAnimator>().stopAndResetFrame();
    controls.clearAfterPainting();
    audio().playScaleTo();
    resetTool();
    savePng();
    engine().events.raise(events::kItemToNormal);

    Node& part = *zoom.currentItem;
    tween::fade(*bgPaint, 0, kZoomSeconds).ease(Ease::Linear);
    tween::scale(part, zoom.currentItemScale, kZoomSeconds);
    tween::turn(part, zoom.currentItemRotation, kZoomSeconds);
    tween::move(part, zoom.currentItemPos, kZoomSeconds).onComplete([this] { returnToOverview(); });
}

void PanelDraw::returnToOverview() {
    enter(Mode::Overview);
    // Empties the member while the local copy still serves the restoring and scoring below.
    const Zoom over = std::exchange(zoom, {});
    const Node& part = *over.currentItem;
    for (std::size_t i = 0; i < over.lines.size(); ++i) showLine(*over.lines[i], over.sortingLayers[i], false);
    bgPaint->get<BoxCollider>().setEnabled(false);
    // A part that could not be saved keeps its pixels, because saveVisit has yet to write them.
    if (std::ranges::count(unsavedParts, over.currentItem) == 0) {
        for (const ItemData& line : over.itemDataList) line.layers.releasePixels();
    }

    if (over.isHaveColor) {
        isAllHaveColor = true;
        // New paint makes an earlier upload out of date.
        isUploadSuccess = false;
        engine().settings.set(keys::partScore(Exchange::CanvasName, partNumber(part.name)), scoreOf(over.itemDataList));
        Node& burst = instantiate(colorInstantiate);
        burst.position = part.worldPosition();
        burst.destroyAfter(kBurstSeconds);
    }
    panel_action->send(over.isHaveColor ? "haveColor" : "noHaveColor", part.name);
    controls.showForOverview(isAllHaveColor && !isUploadSuccess && Exchange::Version == VERSION::V560);
    ads().showBanner(ADALIGN::TOP);
}

void PanelDraw::skipToOverview() {
    // These tests form a chain, not alternatives. Completing the zoom-in runs beginPainting, which
    // sets Painting; the next test then starts the way back, and the last one finishes it through
    // returnToOverview.
    if (mode == Mode::ZoomingIn) tween::complete(*zoom.currentItem);
    if (mode == Mode::Painting || mode == Mode::Scoring) moveToNormal();
    if (mode == Mode::ZoomingOut) tween::complete(*zoom.currentItem);
    tween::complete(*bgPaint);
}

}  // namespace crayons
