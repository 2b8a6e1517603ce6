/*
 * Turns the node tree into a sorted list of quads. `collect` walks the tree and pairs each active
 * drawable with the context it inherits; the context is passed by value, so a node's changes reach
 * its descendants but not its siblings. The entries are then sorted, and each drawable paints into
 * the list through a Painter.
 */
#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace crayons {
namespace {

struct Entry {
    Drawable* drawable;
    DrawContext context;

    auto key() const {
        // Depth is negated so that greater z comes first: 5 is drawn before 1.
        return std::tuple(context.layer, std::max(context.lowestSortingLayer, drawable->sortingLayer),
                          context.order + drawable->order, -context.depth);
    }
};

void collect(const Node& node, DrawContext context, std::vector<Entry>& entries) {
    if (!node.active()) return;
    context.toScreen = context.toScreen * node.toParent() * Affine::of({0, 0}, 0, Vec2(node.drawScale));
    context.depth += node.position.z;
    context.layer = std::max(context.layer, node.layer);
    // All components shape the context before any drawable takes it, so a mask applies wherever it
    // stands among its object's components.
    for (const auto& component : node.components()) {
        if (component->enabled()) component->shapeDrawing(context);
    }
    for (const auto& component : node.components()) {
        Drawable* drawable = component->enabled() ? component->asDrawable() : nullptr;
        if (drawable) entries.push_back({drawable, context});
    }
    for (const auto& child : node.children()) collect(*child, context, entries);
}

}  // namespace

DrawList collectDrawList(const Node& root, const Camera& camera, IVec2 screenSize, Passes passes) {
    std::vector<Entry> entries;
    collect(root, {.toScreen = camera.worldToScreen(), .clip = {{0, 0}, screenSize}}, entries);
    std::ranges::stable_sort(entries, {}, &Entry::key);

    DrawList list{screenSize, camera.settings.background, {}};
    for (const Entry& entry : entries) {
        // The layer leads the sort key, so nothing after this entry belongs to a lower one.
        if (passes == Passes::Main && entry.context.layer == Layer::UI) break;
        guarded([&] { entry.drawable->draw({list, entry.context.toScreen, entry.context.clip}); });
    }
    return list;
}

void Painter::draw(const TexturePtr& texture, const Rect& where, const Color& color, const Rect& uv) const {
    const Rect area = toScreen.bounds(where);
    if (color.a <= 0 || area.empty() || area.intersected(clip).empty()) return;
    // Keeping the revision makes two lists unequal when only a texture's revision has changed.
    list.quads.push_back({texture, texture ? texture->revision() : 0, toScreen * Affine::of(where.min, 0, where.size()),
                          uv, color, clip});
}

}  // namespace crayons
