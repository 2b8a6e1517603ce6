/*
 * Finds the objects under a screen point. raycastAll takes the point into world coordinates, and
 * collectHits walks the tree from the root, testing each collider in its object's own coordinates.
 * The hits are then sorted by depth, and raycast takes the first.
 */
#include "engine/input/box_collider.h"

#include "engine/engine.h"
#include "engine/render/drawable.h"
#include "engine/scene/fields.h"

namespace crayons {
namespace {

struct Hit {
    Node* node;
    float depth;
};

void collectHits(Node& node, Vec2 point, std::vector<Hit>& hits) {
    // An inactive node hides its whole subtree, while a disabled collider takes out only itself.
    if (!node.active()) return;
    const auto* collider = node.tryGet<BoxCollider>();
    if (collider && collider->enabled() && collider->bounds().contains(node.toWorld().inverse() * point)) {
        hits.push_back({&node, node.worldPosition().z + collider->center.z});
    }
    for (const auto& child : node.children()) collectHits(*child, point, hits);
}

}  // namespace

Rect BoxCollider::bounds() const {
    if (size) return Rect::around(center, *size);
    const auto* drawable = node().tryGet<Drawable>();
    return drawable ? Affine{.origin = center}.bounds(drawable->bounds()) : Rect{};
}

void BoxCollider::load(const Fields& fields) {
    fields.read("center", center);
    if (fields.has("size")) fields.need("size", size.emplace());
}

std::vector<Node*> raycastAll(Vec2 screenPoint) {
    std::vector<Hit> hits;
    collectHits(engine().world.root(), engine().camera.toWorld(screenPoint), hits);
    // The stable sort keeps this reversed order among equals. A and B at depth 1 and C at depth 0,
    // met in that order, come out as C, B, A.
    std::ranges::reverse(hits);
    std::ranges::stable_sort(hits, {}, &Hit::depth);
    std::vector<Node*> nodes(hits.size());
    std::ranges::transform(hits, nodes.begin(), &Hit::node);
    return nodes;
}

Node* raycast(Vec2 screenPoint) {
    const auto nodes = raycastAll(screenPoint);
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace crayons
