#include "scenes/components.h"

namespace crayons {

void addPictureComponents(Registry&) {}

}  // namespace crayons
