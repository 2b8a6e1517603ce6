/*
 * Moves the buttons along x between their places on the screen and spots beyond its edges. The
 * constructor notes the places and parks the painting tools; clearForZoom(), showForPainting(),
 * clearAfterPainting() and showForOverview() then follow the stages of a zoom. Targets come from
 * the noted places or the camera's edge, not from where a button is, so a slide cut short leaves
 * no drift.
 */
#include "painting/colouring/colouring_controls.h"

#include "engine/engine.h"
#include "engine/render/drawable.h"
#include "foundation/safe_area.h"

namespace crayons {
namespace {

constexpr float kSlideSeconds = 0.5f;

/// How far a button goes to be out of sight, in world units. Beside a cut-out it starts further in.
struct Distance {
    float plain;
    float besideCutout;

    float get() const { return SA::hasCutout() ? besideCutout : plain; }
};

constexpr Distance kHintAtFirst{2.5f, 3.5f};
constexpr Distance kToolsAtFirst{3.5f, 4.5f};
constexpr Distance kForZoom{2, 3.5f};
constexpr Distance kAfterPainting{2, 4};
constexpr Distance kHintAfterPainting{4, 6};

/// Far enough beyond the edge to take its lid along.
float parkedTickX() { return engine().camera.view().max.x + 1; }

// Ends the button's running tween first, or two would pull at the same x. The new one is returned
// so that bounceTo() can set its ease.
Tween& slideTo(const Ref<Node>& button, float x) {
    tween::kill(*button);
    return tween::moveLocalX(*button, x, kSlideSeconds);
}

void bounceTo(const Ref<Node>& button, float x) { slideTo(button, x).ease(Ease::OutBack); }

}  // namespace

// The places are read from `buttons` before the body shifts anything. At least one tool is needed,
// and the first one's x serves for all: with buttonRight at 7 and no cut-out, the tools wait at
// 10.5.
ColouringControls::ColouringControls(Buttons placed)
    : buttons(std::move(placed)),
      buttonLeft(buttons.back->position.x),
      buttonLeft2(buttons.hint->position.x),
      buttonRight(buttons.tools.front()->position.x) {
    buttons.hint->position.x = buttonLeft - kHintAtFirst.get();
    buttons.tick->position.x = parkedTickX();
    for (const Ref<Node>& tool : buttons.tools) tool->position.x = buttonRight + kToolsAtFirst.get();
}

void ColouringControls::clearForZoom() const {
    slideTo(buttons.back, buttonLeft - kForZoom.get());
    slideTo(buttons.upload, buttonLeft - kForZoom.get());
}

void ColouringControls::showForPainting() const {
    endStripAtLid();
    bounceTo(buttons.back, buttonLeft);
    bounceTo(buttons.hint, buttonLeft2);
    bounceTo(buttons.tick, buttonRight);
    for (const Ref<Node>& tool : buttons.tools) bounceTo(tool, buttonRight);
}

void ColouringControls::clearAfterPainting() const {
    slideTo(buttons.back, buttonLeft - kAfterPainting.get());
    slideTo(buttons.hint, buttonLeft2 - kHintAfterPainting.get());
    bounceTo(buttons.tick, parkedTickX());
    for (const Ref<Node>& tool : buttons.tools) slideTo(tool, buttonRight + kAfterPainting.get());
}

void ColouringControls::showForOverview(bool withUpload) const {
    bounceTo(buttons.back, buttonLeft);
    // Leaves the upload button as it is, shown or not.
    if (!withUpload) return;
    buttons.upload->setActive(true);
    bounceTo(buttons.upload, buttonLeft);
}

void ColouringControls::endStripAtLid() const {
    const Node& lid = buttons.tick->child("lid");
    const Rect box = lid.toParent().bounds(lid.get<Drawable>().bounds());
    // Reckons with the tick's place when shown, as the tick itself is still on its way. With
    // buttonRight 7, a lid edge at -1 and a scale of 1.5, the strip ends at 5.5.
    buttons.strip->endAt(buttonRight + box.min.x * buttons.tick->scale.x);
}

}  // namespace crayons
