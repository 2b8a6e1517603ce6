#pragma once

#include <string>

#include "engine/scene/component.h"

namespace crayons {

/// Receives the host's messages, on the persistent host callback object. Each message is an operation of that name
/// that takes one text.
class ADControlInterface final : public Component {
public:
    ADControlInterface();

    void onChangeSplashState(const std::string& state);

    void startFullVideoTimer() {}

private:
    void awake() override;
    void start() override;
};

}  // namespace crayons
