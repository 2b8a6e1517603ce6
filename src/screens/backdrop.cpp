#include "screens/backdrop.h"

#include "foundation/ui_adaptation.h"

namespace crayons {

void stretchToScreen(Node& background) {
    if (UIadaptation::isWide()) background.scale = {UIadaptation::getOnly2(), 1, 1};
}

void FitWidth::awake() {
    const float share = std::min(UIadaptation::getOnly2(), 1.0f);
    node().scale *= Vec3{share, share, 1};
}

}  // namespace crayons
