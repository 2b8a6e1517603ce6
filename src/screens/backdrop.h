#pragma once

#include "engine/scene/node.h"

// How the menu and the picture gallery, which are authored for 16:9, meet screens of other shapes.

namespace crayons {

/// On screens of 3:2 or longer, gives a 16:9 background the screen's width.
void stretchToScreen(Node& background);

/// Shrinks its object evenly on screens narrower than 16:9, so that all of it stays in view.
class FitWidth final : public Component {
    void awake() override;
};

}  // namespace crayons
