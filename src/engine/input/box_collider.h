#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace crayons {

/// A rectangle that rays can meet, at its object's depth plus that of its centre.
class BoxCollider final : public Component {
public:
    Vec3 center{0};
    /// Without one it covers whatever its object draws.
    std::optional<Vec2> size;

    /// In its object's coordinates.
    Rect bounds() const;

    void load(const Fields& fields) override;
};

/// The objects with a running collider under a screen point, nearest first; at equal depth, the later in the tree.
std::vector<Node*> raycastAll(Vec2 screenPoint);
/// The nearest of them, or none.
Node* raycast(Vec2 screenPoint);

}  // namespace crayons
