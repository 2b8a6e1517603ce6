#pragma once

#include "support/test_app.h"

namespace crayons {

/// The parts of the open picture, "item1" first.
std::vector<Ref<Node>> partsOf(const TestApp& app);

/// Opens a picture on saved paint: every part but `except` in its reference colours.
void openPainted(TestApp& app, int picture, int except = 0);

}  // namespace crayons
