/*
 * Turns the svg children of a sheet's root into images and sprite entries keyed by name.
 * bakeSpriteSheet first checks the data- attributes, then hands addSprite one Drawing for a still
 * or one per frame for a clip; addSprite renders it and adds image and entry to the shared Baked.
 * Frames of a clip come from one element, so they have the same size, pivot, border and density.
 */
#include "bake/sprite_sheet.h"

#include <array>

#include "bake/animation.h"

namespace crayons {
namespace {

constexpr float kDefaultDensity = 1.5f;
constexpr auto kAttributes = std::to_array<std::string_view>(
    {"data-prefix", "data-density", "data-pivot", "data-border", "data-seconds", "data-fps"});

/// As a share of the sprite's size.
Vec2 pivotOf(const SvgFile& sheet, Element sprite) {
    if (!has(sprite, "data-pivot")) return Vec2(0.5f);
    const Vec2 size = sheet.placement(sprite).size();
    const Rect view = has(sprite, "viewBox") ? sheet.viewBox(sprite) : Rect{{0, -size.y}, {size.x, 0}};
    // The pivot is written with y down, so it is flipped to match the view. Without a viewBox and
    // with a size of 40 by 20, "10 5" becomes (10, -5), which lies (10, 15) from the corner (0,
    // -20): a share of (0.25, 0.75).
    return (sheet.pair(sprite, "data-pivot", {}) * Vec2(1, -1) - view.min) / view.size();
}

void addSprite(Baked& baked, const SvgFile& sheet, Element sprite, const std::string& name, Drawing drawing) {
    if (name.starts_with('/') || name.find("..") != name.npos) sheet.fail(sprite, name + " leaves the images folder");
    if (baked.sprites.contains(name)) sheet.fail(sprite, "there is already a sprite " + name);
    const Rect area = sheet.placement(sprite);
    const float density =
        sheet.number(sprite, "data-density", sheet.number(sheet.root(), "data-density", kDefaultDensity));
    // A side that rounds to 0 pixels still gets 1: 30 by 0.3 units at density 1.5 make 45 by 1.
    const Image image = drawing.render(area, glm::max(IVec2(glm::round(area.size() * density)), 1));

    Json entry = spriteJson(baked.addImage(name, image), area.size() / kPixelsPerUnit, pivotOf(sheet, sprite));
    if (has(sprite, "data-border")) {
        for (const float edge : sheet.numbers(sprite, "data-border", {0, 0, 0, 0})) {
            entry["border"].push_back(toJson(edge / kPixelsPerUnit));
        }
    }
    baked.sprites[name] = entry;
}

}  // namespace

Baked bakeSpriteSheet(const Path& source) {
    const SvgFile sheet(source);
    sheet.allowData(kAttributes);
    Baked baked;
    for (const Element sprite : sheet.root().children("svg")) {
        if (!has(sprite, "id")) continue;
        const std::string name =
            std::string(sheet.root().attribute("data-prefix").value()) + sprite.attribute("id").value();
        if (hasClass(sprite, "clip")) {
            const Clip clip(sheet, sprite);
            for (int i = 0; i < clip.frameCount(); ++i) {
                addSprite(baked, sheet, sprite, name + '/' + std::to_string(i), clip.frame(i));
            }
        } else {
            addSprite(baked, sheet, sprite, name, Drawing(sheet, {sprite}));
        }
    }
    return baked;
}

}  // namespace crayons
