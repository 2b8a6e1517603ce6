/*
 * Copies chosen elements of an SVG file into a document of their own and rasterises that with
 * librsvg and cairo. The constructor rebuilds the groups around the elements, then pulls in
 * whatever their references need. Each render writes the wanted area and size into the root, saves
 * the document as text and parses it afresh, so changes made between two renders take effect.
 * Areas have y pointing up while SVG has it pointing down, which is why y is negated on the way in
 * and the image flipped on the way out.
 */
#include "bake/drawing.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include <librsvg/rsvg.h>

namespace crayons {
namespace {

/// Nothing is drawn further out, even where it waits beside the screen.
const Rect kWorld = Rect::around({0, 0}, {4096, 2048});
// In pixels per unit, so one pixel of the survey spans 8 units.
constexpr float kSurveyDensity = 1.0f / 8;
/// The largest texture that every device takes.
constexpr int kMaxSide = 4096;

// Takes the tag and attributes but no children, so that siblings nobody asked for stay out of the
// drawing.
Element copyGroup(Element group, Element parent) {
    Element copy = parent.append_child(group.name());
    for (const pugi::xml_attribute attribute : group.attributes()) copy.append_copy(attribute);
    return copy;
}

/// The ids that an element's attributes, or the rules of a style, refer to.
std::vector<std::string> references(Element element) {
    std::vector<std::string> ids;
    const auto addUrls = [&](std::string_view text) {
        for (std::size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
            // The words of url(#glow) begin with url and glow, so the second one is the id.
            const std::vector<std::string> words = split(text.substr(at), "#'\"()");
            if (words.size() > 1) ids.push_back(words[1]);
        }
    };
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // An animated link lists its targets in "values", as in "#a;#b". Words that are no ids
        // also get in here; addDefinitions skips those that the file does not know.
        const bool isLink =
            std::string_view(attribute.name()).ends_with("href") || attribute.name() == std::string_view("values");
        if (isLink) std::ranges::move(split(attribute.value(), "#;"), std::back_inserter(ids));
        addUrls(attribute.value());
    }
    addUrls(element.text().get());
    return ids;
}

// Cairo stores colours multiplied by alpha. Adding half of alpha makes the division round to the
// nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
Pixel straightened(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return kClearPixel;
    const auto channel = [&](int shift) {
        const std::uint32_t value = premultiplied >> shift & 255;
        return static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Throws the library's complaint, if it has one.
Image rasterise(const std::string& svg, IVec2 size, Pixel background) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    // The surface draws straight into `pixels`, which is declared first so that it outlives the
    // surface.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            size.x, size.y, size.x * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    const Color color = toColor(background);
    cairo_set_source_rgba(cairo.get(), color.r, color.g, color.b, color.a);
    cairo_paint(cairo.get());

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        // Either failing call fills in the error. The exception copies the message before the
        // GError is freed.
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw std::runtime_error(owned->message);
    }
    // Cairo may hold back drawing until a flush, and the pixels are read directly below.
    cairo_surface_flush(surface.get());

    Image image(size, kClearPixel);
    std::ranges::transform(pixels, image.pixels().begin(), straightened);
    image.flipVertically();
    return image;
}

}  // namespace

Drawing::Drawing(const SvgFile& file, const Elements& elements) : file_(file), blamed_(elements.at(0)) {
    // Maps each group of the file to its copy. The root is entered beforehand, which ends the
    // recursion in copyOf, and elements with a common parent end up in one shared copy.
    std::map<Element, Element> copies{{file.root(), copyGroup(file.root(), document_)}};
    const auto copyOf = [&](const auto& self, Element group) -> Element {
        if (!copies.contains(group)) copies.emplace(group, copyGroup(group, self(self, group.parent())));
        return copies.at(group);
    };
    for (const Element style : file.styles()) root().append_copy(style);
    for (const Element element : elements) copyOf(copyOf, element.parent()).append_copy(element);
    addDefinitions();
}

void Drawing::addDefinitions() {
    Elements pending = subtree(root());
    std::set<std::string> present;
    for (const Element element : pending) present.insert(element.attribute("id").value());
    Element definitions = root().append_child("defs");
    // The list grows during the loop, so definitions that were just added are searched for
    // references too. That calls for an index, as growth would invalidate iterators.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        for (const std::string& id : references(pending[i])) {
            const Element definition = file_.withId(id);
            // Entering the id before its content is searched keeps definitions that refer to each
            // other from being added forever.
            if (!definition || !present.insert(id).second) continue;
            std::ranges::copy(subtree(definitions.append_copy(definition)), std::back_inserter(pending));
        }
    }
}

void Drawing::addCss(const std::string& rules) { root().append_child("style").text().set(rules.c_str()); }

Image Drawing::render(const Rect& area, IVec2 size, Pixel background) {
    if (std::max(size.x, size.y) > kMaxSide) file_.fail(blamed_, "it is too large for a texture");
    std::string viewBox;
    // The top edge in SVG is the negated maximum: an area from (10, 20) to (30, 60) gives "10 -60
    // 20 40", written with decimals.
    for (const float v : {area.min.x, -area.max.y, area.size().x, area.size().y}) viewBox += std::to_string(v) + ' ';
    viewBox.pop_back();
    setAttribute(root(), "viewBox", viewBox);
    setAttribute(root(), "width", std::to_string(size.x));
    setAttribute(root(), "height", std::to_string(size.y));
    // Without this the content would keep its proportions and be centred instead of filling the
    // size.
    setAttribute(root(), "preserveAspectRatio", "none");
    std::ostringstream svg;
    document_.save(svg, "", pugi::format_raw);
    try {
        return rasterise(svg.str(), size, background);
    } catch (const std::runtime_error& error) {
        file_.fail(blamed_, error.what());
    }
}

Raster Drawing::render(const Rect& area, float density, Pixel background) {
    if (area.empty()) return {.density = density};
    // Widens the area to whole pixels of a grid that starts at the origin, so rasters of one
    // density line up. At density 2, x from 0.3 to 1.2 becomes pixels 0 to 3, which is 0 to 1.5 in
    // units.
    const Rect block{glm::floor(area.min * density), glm::ceil(area.max * density)};
    return {render({block.min / density, block.max / density}, IVec2(block.size()), background), block.min, density};
}

// The coarse survey finds the box first, so that only this box is rendered at full density and not
// the whole world.
Raster Drawing::render(float density) { return render(roughBounds(), density).trimmed(); }

Rect Drawing::roughBounds() { return render(kWorld, kSurveyDensity).trimmed().area(); }

}  // namespace crayons
