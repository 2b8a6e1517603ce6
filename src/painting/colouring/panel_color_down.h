#pragma once

#include "engine/widgets/scroll_area.h"
#include "foundation/ui_adaptation.h"
#include "painting/colouring/picture_fit.h"
#include "painting/common/crayon_strip.h"

namespace crayons {

/// The colouring screen's strip, which is up while a part is zoomed.
class PanelColorDown final : public CrayonStrip {
    void fitToScreen() override {
        const float scale = stripScale(UIadaptation::fit());
        node().scale = {scale * Vec2(node().scale), 1};
        node().get<ScrollArea>().visibleLength *= UIadaptation::isWide() ? 1 / scale : scale;
    }

    void comeUp() override { onHide(false); }

    void announce(Color color) override { engine().events.raise(events::kColor, color); }
};

}  // namespace crayons
