#include "screens/components.h"

namespace crayons {

void addScreenComponents(Registry&) {}

}  // namespace crayons
