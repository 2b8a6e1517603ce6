#include "online/components.h"

namespace crayons {

void addOnlineComponents(Registry&) {}

}  // namespace crayons
