#pragma once

#include "engine/scene/component.h"

namespace crayons {

/// A page of the desktop host. Until its "onClose" or the back key ends it, no touch or key reaches the app.
class HostPanel final : public Component {
public:
    HostPanel();

private:
    void awake() override;
    void onClose();
};

}  // namespace crayons
