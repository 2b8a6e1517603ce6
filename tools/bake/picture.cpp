/*
 * Reads a picture's SVG file into numbered parts and bakes it into scene and portraits. The
 * constructor first checks transforms and collects the parts by number, then measures them in that
 * order. Each part is rendered once at one pixel a unit, and its box sets the density of its masks
 * and its zoom. The finished picture is handed unchanged to both baking steps, which add to the
 * same result.
 */
#include "bake/picture.h"

#include <algorithm>
#include <array>

#include "bake/drawing.h"
#include "bake/picture_portraits.h"
#include "bake/picture_scene.h"
#include "engine/core/text.h"

namespace crayons {
namespace {

/// A part's masks fit into this many pixels, which is about its size when zoomed at 1920 by 1080.
constexpr Vec2 kMaskPixels{1100, 750};

constexpr auto kAttributes = std::to_array<std::string_view>(
    {"data-pivot",    "data-action", "data-action-add", "data-ultra",    "data-field",    "data-rest",  "data-hidden",
     "data-tap",      "data-normal", "data-order",      "data-outside",  "data-template", "data-cover", "data-seconds",
     "data-fps",      "data-name",   "data-once",       "data-autoplay", "data-area",     "data-rate",  "data-life",
     "data-velocity", "data-spread", "data-gravity",    "data-spin",     "data-size"});

/// The number that is all that follows a prefix, or 0.
int numberAfter(std::string_view prefix, std::string_view text) {
    // With the prefix "item", "item12" gives 12. Callers take 0 to mean that there is no number,
    // so numbering starts at 1.
    return text.starts_with(prefix) ? parseInt(text.substr(prefix.size())).value_or(0) : 0;
}

/// The controller moves its objects along the axes of the screen.
void requireUpright(const SvgFile& file, Element element) {
    const Affine map = toDrawing(element);
    // An even scale s must send x to (s, 0) and y to (0, -s), the minus coming from SVG's downward
    // y. Rotation, skewing, mirroring and uneven scaling each break one of these conditions.
    if (map.x.x <= 0 || map.x.y != 0 || map.y != Vec2(0, -map.x.x)) {
        file.fail(element, "its transform, and that of any group around it, may only translate and scale evenly");
    }
}

std::optional<Vec2> fixedOrigin(const Picture& picture, Element part, const Rect& box) {
    if (has(part, "data-pivot")) return picture.pivotOf(part);
    // A part that rides on something that turns would circle off its seat around any other point.
    for (Element carrier = part.parent(); carrier; carrier = carrier.parent()) {
        // The search starts at the parent, so a binding on the part itself does not fix its
        // origin.
        if (isBound(carrier)) return box.center();
    }
    return std::nullopt;
}

Part readPart(const Picture& picture, Element element) {
    const Elements lines = withClass(element, "line");
    if (lines.empty()) picture.file.fail(element, "the part has no lines");
    const Raster shape = Drawing(picture.file, lines).render(1);
    if (shape.empty()) picture.file.fail(lines[0], "the line has no paintable pixels");
    const Rect box = shape.area();
    // The smaller ratio lets both sides fit: a box of 550 by 250 gives 2 and 3, so density 2 and
    // masks of about 1100 by 500.
    const Vec2 densities = kMaskPixels / box.size();
    return {.name = element.attribute("id").value(),
            .element = element,
            .lines = lines,
            .box = box,
            .density = std::min(densities.x, densities.y),
            .zoom = fitZoom(picture.number, shape, fixedOrigin(picture, element, box))};
}

}  // namespace

Picture::Picture(const Path& source) : file(source), number(numberAfter("", source.stem().string())) {
    // The empty prefix makes the whole stem count, and a stem that is no number gives 0 and fails
    // here.
    if (number < 1) throw ContentError(source, "a picture's file is named after its number");
    file.allowData(kAttributes);
    std::map<int, Element> numbered;
    for (const Element element : subtree(file.root())) {
        if (isBound(element) || hasClass(element, "line")) requireUpright(file, element);
        const int part = numberAfter("item", element.attribute("id").value());
        if (part != 0 && !numbered.emplace(part, element).second) file.fail(element, "the part is there twice");
    }
    if (numbered.empty()) file.fail(file.root(), "the picture has no parts");
    for (const auto& [part, element] : numbered) {
        // The map yields ascending numbers, so each must be one more than the parts read so far.
        // With item1 and item3 only, item3 meets one part and item2 is reported missing.
        if (part != std::ssize(parts) + 1) {
            file.fail(element, "item" + std::to_string(parts.size() + 1) + " is missing");
        }
        // readPart sees a picture that is still being built: it may use `file` and `number`, but
        // not rely on `parts`.
        parts.push_back(readPart(*this, element));
    }
}

// The pointer leads into `parts` and holds only while that vector is unchanged.
const Part* Picture::partAt(Element element) const {
    const auto found = std::ranges::find(parts, element, &Part::element);
    return found == parts.end() ? nullptr : &*found;
}

Vec2 Picture::pivotOf(Element element) const { return toDrawing(element) * file.pair(element, "data-pivot", {0, 0}); }

bool isBound(Element element) {
    return has(element, "data-action") || has(element, "data-action-add") || has(element, "data-ultra") ||
           has(element, "data-field");
}

// An object that an action adds must be out of sight until then, even without data-hidden.
bool startsHidden(Element element) { return has(element, "data-hidden") || has(element, "data-action-add"); }

Baked bakePicture(const Path& source) {
    const Picture picture(source);
    Baked baked;
    addScene(baked, picture);
    addPortraits(baked, picture);
    return baked;
}

}  // namespace crayons
