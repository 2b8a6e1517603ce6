#pragma once

#include "engine/engine.h"
#include "foundation/screen_fit.h"

namespace crayons {

/// The fitting factors of the app's screen; ScreenFit explains them.
struct UIadaptation {
    static ScreenFit fit() { return ScreenFit(engine().screen.size()); }

    static bool isWide() { return fit().isWide(); }
    static bool isNarrowerThan16By9() { return engine().screen.aspect() < 1.7777778f; }
    static Vec2 getXY() { return fit().getXY(); }
    static float getOnly() { return fit().getOnly(); }
    static float getOnly2() { return fit().getOnly2(); }
    static float getOnly3() { return fit().getOnly3(); }
};

}  // namespace crayons
