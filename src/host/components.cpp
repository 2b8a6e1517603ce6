#include "host/components.h"

namespace crayons {

void addHostComponents(Registry&) {}

}  // namespace crayons
