/*
 * Replaces a background's scale on wide screens and leaves it alone otherwise.
 */
#include "screens/backdrop.h"

#include "foundation/ui_adaptation.h"

namespace crayons {

void stretchToScreen(Node& background) {
    if (UIadaptation::isWide()) background.scale = {UIadaptation::getOnly2(), 1, 1};
}

}  // namespace crayons
