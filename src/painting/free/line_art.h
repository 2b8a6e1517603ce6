#pragma once

#include <string>

#include "engine/scene/fields.h"

namespace crayons {

/// The size factor of a line-art template.
class ItemFreeScale final : public Component {
public:
    float s = 1;

private:
    void load(const Fields& fields) override { fields.need("s", s); }
};

/// Line art is only a suggestion, so it is shown faintly.
inline constexpr Color kLineArtTint{1, 1, 1, 0.55f};

/// What a free drawing is drawn over: the outline of one part of a picture, or nothing. Both numbers are decimal text.
struct LineArt {
    std::string picture;
    std::string part;

    static LineArt blank() { return {"0", "1"}; }
    /// The one on the canvas, as Exchange has it.
    static LineArt current();
    void makeCurrent() const;

    bool isBlank() const { return *this == blank(); }
    /// Whether it is blank or has a template. Not every part has one.
    bool exists() const;
    /// A copy of its template at the size it has on the canvas. The baker has flattened it to the one line "line1".
    Node& instantiateUnder(Node& parent) const;

    bool operator==(const LineArt&) const = default;
};

}  // namespace crayons
