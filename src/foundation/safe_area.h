#pragma once

#include "engine/widgets/camera_anchor.h"

namespace crayons {

/// Records the screen's safe area when it starts, which must be in landscape.
class SA final : public Component {
public:
    /// Pixels times the screen's side over 1280; -1 where there is no inset, and 0 before any SA has started.
    struct Insets {
        int left = 0;
        int right = 0;
        int down = 0;
        int top = 0;
    };

    static Insets& insets();
    /// On phones: whether there is a cut-out at the left. Elsewhere false.
    static bool IsSafeArea();
    /// The same for either side.
    static bool hasCutout();
    /// On phones: the share of the long side that cut-outs take. Elsewhere 1.
    static float getOnly();

private:
    void start() override;
};

/// On phones, moves a corner anchor's offset inwards by the cut-out on its side. Each call moves it again.
void SafeArea(CameraAnchor& anchor);
/// The same, and then places the object, even if its anchor is switched off.
void SetSafeArea(CameraAnchor& anchor);

}  // namespace crayons
