#pragma once

#include "engine/scene/node.h"

namespace crayons {

/// The middle of the menu: the title, the big buttons and the characters. It is authored for 16:9, and shrinks evenly
/// on narrower screens so that all of it stays in view.
class MenuStage final : public Component {
public:
    /// Clears the screen to the left of that world x for other buttons: the title shrinks, and the characters who
    /// would stand under them leave. They come back when there is room again.
    void giveWay(float edge) const;

    void load(const Fields& fields) override;

private:
    void awake() override;

    Ref<Node> title_;
    Ref<Node> cast_;
};

}  // namespace crayons
