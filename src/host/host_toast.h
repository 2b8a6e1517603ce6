#pragma once

#include "engine/render/sprite.h"
#include "engine/render/text.h"

namespace crayons {

/// A short message that fades in, stays long enough to be read and destroys itself. It takes no touches.
class HostToast final : public Component {
public:
    void show(const std::string& message);

    void load(const Fields& fields) override;

private:
    Ref<SlicedSprite> plate_;
    Ref<Text> label_;
};

}  // namespace crayons
