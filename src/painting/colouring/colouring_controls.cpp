#include "painting/colouring/colouring_controls.h"

#include "engine/engine.h"
#include "engine/render/drawable.h"
#include "engine/widgets/scroll_area.h"
#include "foundation/safe_area.h"

namespace crayons {
namespace {

constexpr float kSlideSeconds = 0.5f;

/// How far a button goes to be out of sight, in world units. Beside a cut-out it starts further in.
struct Distance {
    float plain;
    float besideCutout;

    float get() const { return SA::IsSafeArea() ? besideCutout : plain; }
};

constexpr Distance kHintAtFirst{2.5f, 3.5f};
constexpr Distance kToolsAtFirst{3.5f, 4.5f};
constexpr Distance kForZoom{2, 3.5f};
constexpr Distance kAfterPainting{2, 4};
constexpr Distance kHintAfterPainting{4, 6};

/// Measured from the edge, since the tick follows a cut-out at the right, which IsSafeArea() does not report.
float parkedTickX() { return engine().camera.view().max.x + 1; }

Tween& slideTo(const Ref<Node>& button, float x) {
    tween::kill(*button);
    return tween::moveLocalX(*button, x, kSlideSeconds);
}

void bounceTo(const Ref<Node>& button, float x) { slideTo(button, x).ease(Ease::OutBack); }

}  // namespace

ColouringControls::ColouringControls(Buttons buttons)
    : buttons_(std::move(buttons)),
      buttonLeft(buttons_.back->position.x),
      buttonLeft2(buttons_.hint->position.x),
      buttonRight(buttons_.tick->position.x) {
    buttons_.hint->position.x = buttonLeft - kHintAtFirst.get();
    buttons_.tick->position.x = parkedTickX();
    for (const Ref<Node>& tool : buttons_.tools) tool->position.x = -buttonLeft + kToolsAtFirst.get();
}

void ColouringControls::clearForZoom() const {
    slideTo(buttons_.back, buttonLeft - kForZoom.get());
    slideTo(buttons_.upload, buttonLeft - kForZoom.get());
}

void ColouringControls::showForPainting() const {
    endStripAtLid();
    bounceTo(buttons_.back, buttonLeft);
    bounceTo(buttons_.hint, buttonLeft2);
    bounceTo(buttons_.tick, buttonRight);
    for (const Ref<Node>& tool : buttons_.tools) bounceTo(tool, -buttonLeft);
}

void ColouringControls::clearAfterPainting() const {
    slideTo(buttons_.back, buttonLeft - kAfterPainting.get());
    slideTo(buttons_.hint, buttonLeft2 - kHintAfterPainting.get());
    bounceTo(buttons_.tick, parkedTickX());
    for (const Ref<Node>& tool : buttons_.tools) slideTo(tool, -buttonLeft + kAfterPainting.get());
}

void ColouringControls::showForOverview(bool withUpload) const {
    bounceTo(buttons_.back, buttonLeft);
    if (!withUpload) return;
    buttons_.upload->setActive(true);
    bounceTo(buttons_.upload, buttonLeft);
}

void ColouringControls::endStripAtLid() const {
    const Node& lid = buttons_.tick->child("lid");
    const float edge = buttonRight + lid.toParent().bounds(lid.get<Drawable>().bounds()).min.x * buttons_.tick->scale.x;
    float& length = buttons_.strip->get<ScrollArea>().visibleLength;
    length = std::min(length, (edge - buttons_.strip->position.x) / buttons_.strip->scale.x);
}

}  // namespace crayons
