#pragma once

namespace crayons {

/// Starts the real program on an empty data folder and watches the X display, which must be otherwise empty.
/// Returns the milliseconds until the menu could be seen there. Throws if it never was.
double timeLaunch();

}  // namespace crayons
