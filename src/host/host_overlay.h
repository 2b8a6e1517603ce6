#pragma once

#include "engine/scene/component.h"

namespace crayons {

/// Makes its object lie over the app as a window of the host would: it stays through scene loads, and keeps its size
/// on screen whatever the scene's camera. What is in it is laid out for a view of at least 9.6 by 7.2 units.
class HostOverlay final : public Component {
private:
    void awake() override;
    void fitToCamera();
};

}  // namespace crayons
