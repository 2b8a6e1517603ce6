/*
 * Builds a row of crayons, moves the strip that holds it on and off the screen, and turns a tap on
 * a crayon into a colour event. start() lays the strip out before it builds the crayons, and
 * onUp() has to come later, since it recolours crayons that already exist. The selection passes
 * between currentButton and saveButton, and the star is shown only while the first is set.
 */
#include "painting/common/crayon_strip.h"

#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/widgets/scroll_area.h"
#include "foundation/audio_manager.h"
#include "foundation/safe_area.h"
#include "foundation/ui_adaptation.h"

namespace crayons {
namespace {

/// A crayon's local y: at rest, standing up, and sunk in hint mode.
constexpr float posY1 = -0.026f;
constexpr float posY2 = 0.38f;
constexpr float posY3 = -0.34f;
constexpr Vec3 kFirstCrayon{0.5f, posY1, -2};
constexpr float kCrayonStep = 0.93f;
constexpr std::size_t kFirstSelected = 7;
constexpr float kCrayonSeconds = 0.2f;

constexpr float kParkedDrop = 2;
constexpr float kSlideSeconds = 0.5f;
/// How far the row sinks on a wide screen, where height is short, or rises over an iPhone's home bar.
constexpr float kRowShift = 0.24f;
/// A finger that has moved further than this many pixels was scrolling.
constexpr float kTapReach = 10;

bool hasHomeBar() { return engine().platform() == Platform::IPhone && SA::IsSafeArea(); }

// Kills the node's running tween first, so that two of them never pull at the same y. The new
// tween is returned so that a caller can add an easing.
Tween& slide(Node& node, float y, float seconds) {
    tween::kill(node);
    return tween::moveLocalY(node, y, seconds);
}

// Without the kill, a slide still under way would overwrite this y.
void place(Node& node, float y) {
    tween::kill(node);
    node.position.y = y;
}

Color colorOf(const Node& crayon) { return crayon.get<Sprite>().color; }

// A crayon is three sprites in one colour. colorOf() reads back the first of them, so a pick
// reports what was last set here.
void dye(Node& crayon, Color color) {
    for (Node* piece : {&crayon, &crayon.child("face"), &crayon.child("mask")}) piece->get<Sprite>().color = color;
}

}  // namespace

CrayonStrip::CrayonStrip() {
    expose("onHide", &CrayonStrip::onHide);
    expose("onPenAct", &CrayonStrip::onPenAct);
    expose("onNormal", &CrayonStrip::onNormal);
}

// Gives 0.24 on a screen that is not wide, 0 on a plain wide one and 0.48 on a wide one with a
// home bar.
float CrayonStrip::rowLift() { return UIadaptation::isWide() ? homeBarLift() : kRowShift; }

float CrayonStrip::homeBarLift() { return UIadaptation::isWide() && hasHomeBar() ? 2 * kRowShift : 0; }

void CrayonStrip::load(const Fields& fields) {
    fields.need("panel_draw", panel_draw);
    star = node().child("star");
    crayonTemplate = fields.assets().objectTemplate("crayon");
    touchTX = fields.assets().objectTemplate("crayon_touch");
}

void CrayonStrip::start() {
    SetSafeArea(node().get<CameraAnchor>());
    engine().events.listen<std::vector<Color>>(events::kItemToScale, *this,
                                               [this](const auto& colors) { onUp(colors); });
    engine().events.listen(events::kItemToNormal, *this, [this] { onDown(); });
    UIAlignment();
    init();
}

void CrayonStrip::UIAlignment() {
    // Comes before endAt(), which divides by the scale that is fitted here.
    fitToScreen();
    node().get<ScrollArea>().content->position = {0, rowLift() - kRowShift, 0};
    if (SA::hasCutout()) endAt(engine().camera.toWorld(engine().screen.safeArea().max).x);
    // Taken before the drop, so it is the raised height that onHide() slides back to.
    savePosY = node().position.y;
    node().position.y -= kParkedDrop;
    node().get<CameraAnchor>().setEnabled(false);
}

// Only ever shortens the strip. Dividing by the scale turns world units into the strip's own: from
// x -6 to 6 at scale 1.5, the length is at most 8.
void CrayonStrip::endAt(float x) {
    float& length = node().get<ScrollArea>().visibleLength;
    length = std::min(length, (x - node().position.x) / node().scale.x);
}

void CrayonStrip::UIAlignmentAfter() {
    tween::moveLocalY(*node().get<ScrollArea>().content, SA::IsSafeArea() ? kRowShift : 0, 1).ease(Ease::OutBack);
}

void CrayonStrip::init() {
    Node& row = *node().get<ScrollArea>().content;
    // The count of crayons built so far serves as the index, so the third is "button2" at x 0.5 +
    // 2 * 0.93 = 2.36.
    for (const Color& color : node().get<PanelPenColor>().GetColor()) {
        Node& crayon = instantiate(crayonTemplate, row);
        crayon.name = "button" + std::to_string(buttons.size());
        crayon.position = kFirstCrayon + Vec3{kCrayonStep * static_cast<float>(buttons.size()), 0, 0};
        if (hasHomeBar()) crayon.get<BoxCollider>().center = Vec3{0};
        dye(crayon, color);
        buttons.emplace_back(crayon);
    }
}

void CrayonStrip::update() {
    if (isLow) return;
    const Pointer pointer = engine().input.pointer();
    if (pointer.wentDown && raycast(pointer.position) == &node()) v2 = pointer.position;
    // A pick waits for the release, because a drag across the crayons scrolls the row. A release 6
    // pixels across and 8 up from the press is exactly 10 away and still counts as a tap.
    if (!pointer.wentUp || glm::distance(v2, pointer.position) > kTapReach) return;

    const auto hits = raycastAll(pointer.position);
    const auto crayon = std::ranges::find(hits, "colorButton", &Node::tag);
    // A popup or the touch lock in front of the strip takes the tap.
    if (crayon != hits.end() && hits.front()->isWithin(node())) onPress(**crayon);
}

void CrayonStrip::onPress(Node& crayon) {
    if (currentButton.get() == &crayon) return;
    audio().playPenSmile();
    engine().events.raise(events::kColor, colorOf(crayon));
    // Comes before the call to the screen: it empties saveButton, so an onPenAct(true) sent in
    // answer cannot bring the former crayon back. The former crayon stays up until
    // lowerUnselected().
    select(crayon);
    showTouchEffect(crayon);
    panel_draw->send("eraserAndnormalOFF");
    lowerUnselected();
}

void CrayonStrip::onUp(const std::vector<Color>& recommended) {
    node().get<ScrollArea>().scrollTo(0);
    isLow = false;
    comeUp();

    const auto& defaults = node().get<PanelPenColor>().GetColor();
    recommendedCount = recommended.size();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Recommended colours push the defaults to the right: with three of them, crayon 3 shows
        // defaults[0] and the last three defaults are not shown. There are as many crayons as
        // defaults, so the index stays in range.
        dye(*buttons[i], i < recommendedCount ? recommended[i] : defaults[i - recommendedCount]);
        place(*buttons[i], posY1);
    }
    select(*buttons.at(kFirstSelected));
    // Replaces the slide that select() has just begun, so the crayon already stands when the strip
    // comes up.
    place(*currentButton, posY2);
    announce(colorOf(*currentButton));
}

void CrayonStrip::onDown() {
    // Set before the slide, so that taps are ignored while the strip is still on its way down.
    isLow = true;
    onHide(true);
}

void CrayonStrip::onHide(bool isHide) {
    if (isHide) {
        slide(node(), savePosY - kParkedDrop, kSlideSeconds);
    } else {
        slide(node(), savePosY, kSlideSeconds).ease(Ease::OutBack);
    }
}

void CrayonStrip::onPenAct(bool isAct) { isAct ? restoreSelection() : putSelectionAside(); }

void CrayonStrip::onNormal(bool isNormal) {
    if (!isNormal) {
        // The selection has to be back before the others are lowered, or its crayon would be sent
        // down with them.
        restoreSelection();
        return lowerUnselected();
    }
    // Goes first because it slides the selected crayon to rest; the loop then replaces that slide
    // with the crayon's height in hint mode.
    putSelectionAside();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        slide(*buttons[i], i < recommendedCount ? posY2 : posY3, kCrayonSeconds);
    }
}

void CrayonStrip::select(Node& crayon) {
    currentButton = crayon;
    saveButton = {};
    slide(crayon, posY2, kCrayonSeconds).ease(Ease::OutBack);
    star->setParent(crayon.child("face"));
    star->setActive(true);
}

void CrayonStrip::putSelectionAside() {
    // Without this, a second call in a row would overwrite saveButton with nothing and lose the
    // selection.
    if (!currentButton) return;
    star->setActive(false);
    slide(*currentButton, posY1, kCrayonSeconds);
    saveButton = std::exchange(currentButton, {});
}

void CrayonStrip::restoreSelection() {
    if (saveButton) select(*saveButton);
}

void CrayonStrip::lowerUnselected() {
    for (const Ref<Node>& crayon : buttons) {
        if (crayon != currentButton) slide(*crayon, posY1, kCrayonSeconds);
    }
}

void CrayonStrip::showTouchEffect(const Node& crayon) const {
    constexpr float kScale = 1.3f;
    Node& effect = instantiate(touchTX);
    effect.position = crayon.worldPosition() + Vec3{0, 1, 0};
    effect.rotation = crayon.rotation;
    effect.scale *= kScale;
    effect.destroyAfter(1);
}

}  // namespace crayons
