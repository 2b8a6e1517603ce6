/*
 * Subtracts the seconds between 1970 and the start of 2012 from the engine's clock, as an int.
 */
#include "online/common.h"

#include <chrono>

#include "engine/engine.h"

namespace crayons {

int Common::GetSeconds() {
    using namespace std::chrono;
    constexpr sys_seconds kEpoch = sys_days(2012y / January / 1);
    return static_cast<int>(engine().dateAndTime() - kEpoch.time_since_epoch().count());
}

}  // namespace crayons
