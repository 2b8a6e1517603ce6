#pragma once

#include <vector>

#include "painting/common/crayon_strip.h"

namespace crayons {

/// Slides the colouring screen's buttons in and out as a part is zoomed.
class ColouringControls {
public:
    struct Buttons {
        Ref<Node> back;
        Ref<Node> hint;
        Ref<Node> upload;
        /// With its child "lid", under which the crayon strip ends.
        Ref<Node> tick;
        Ref<CrayonStrip> strip;
        std::vector<Ref<Node>> tools;
    };

    ColouringControls() = default;
    /// Takes the buttons where they belong when shown, and parks those for painting beyond the edges.
    explicit ColouringControls(Buttons placed);

    void clearForZoom() const;
    void showForPainting() const;
    void clearAfterPainting() const;
    void showForOverview(bool withUpload) const;

private:
    /// Lets the last crayon scroll out from under the lid.
    void endStripAtLid() const;

    Buttons buttons;
    /// The x of the back and upload buttons when shown.
    float buttonLeft = 0;
    /// The same for the hint button, and for the tool column with the tick below it.
    float buttonLeft2 = 0;
    float buttonRight = 0;
};

}  // namespace crayons
