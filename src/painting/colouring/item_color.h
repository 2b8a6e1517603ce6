#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace crayons {

/// On each line of a part: the crayon colours recommended for it.
class ItemColor final : public Component {
public:
    const std::vector<Color>& getColor() const { return colors; }

    void load(const Fields& fields) override { fields.read("colors", colors); }

private:
    void start() override {
        for (Color& color : colors) color.a = 1;
    }

    std::vector<Color> colors;
};

}  // namespace crayons
