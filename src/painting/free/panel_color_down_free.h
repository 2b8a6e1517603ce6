#pragma once

#include "engine/widgets/scroll_area.h"
#include "foundation/ui_adaptation.h"
#include "painting/common/crayon_strip.h"

namespace crayons {

/// The free-drawing screen's strip: up from the start, with white as its first crayon.
class PanelColorDownFree final : public CrayonStrip {
    void start() override {
        CrayonStrip::start();
        onUp({kWhite});
    }

    void fitToScreen() override { node().get<ScrollArea>().visibleLength *= UIadaptation::getOnly2(); }

    void comeUp() override { node().position.y = savePosY; }

    // By name, because the screen may not have started listening yet.
    void announce(Color color) override { panel_draw->send("onChangeColor", color); }
};

}  // namespace crayons
