#pragma once

#include "engine/widgets/scroll_area.h"

namespace crayons {

/// Slides its object from local x `-reach` to `reach` as a scroll area goes from its start to its end.
class ScrollMarker final : public Component {
public:
    void load(const Fields& fields) override;

private:
    void update() override;

    Ref<ScrollArea> area_;
    float reach_ = 1;
};

}  // namespace crayons
