#include "painting/components.h"

namespace crayons {

void addPaintingComponents(Registry&) {}

}  // namespace crayons
