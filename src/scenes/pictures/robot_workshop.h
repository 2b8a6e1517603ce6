#pragma once

#include "scenes/canvas_actions.h"

namespace crayons {

/// Lights blink and sparks fly on two of the robots.
class CanvasActions13 final : public CanvasActions {
public:
    CanvasActions13() { listActionAdd = {{2, {0}}, {3, {1}}}; }

private:
    void UIAlignment(const Layout& screen) override {
        if (screen.wide) bg->scale = {1, screen.r, 1};
    }
};

}  // namespace crayons
