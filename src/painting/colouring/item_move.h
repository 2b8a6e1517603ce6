#pragma once

#include "engine/scene/fields.h"
#include "foundation/ui_adaptation.h"

namespace crayons {

/// The bounds within which a part could be dragged, fitted to the screen. The colouring screen drags no parts.
class ItemMove final : public Component {
public:
    /// The lowest and the highest world x.
    Vec2 width{0};
    /// The highest and the lowest world y.
    Vec2 height{0};
    /// Both heights follow the screen's shape half way, instead of the upper one following it fully.
    bool isHalf = false;

    void load(const Fields& fields) override {
        fields.read("width", width);
        fields.read("height", height);
        fields.read("isHalf", isHalf);
    }

private:
    void start() override { height *= isHalf ? Vec2(UIadaptation::fit().getHalf()) : Vec2{UIadaptation::getXY().y, 1}; }
};

}  // namespace crayons
