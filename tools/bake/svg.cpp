/*
 * Parses SVG sources and answers questions about their elements. SvgFile loads the text once,
 * indexes ids and style elements in one walk, and reads attributes through numbers(), which fills
 * gaps from defaults and rejects malformed lists through fail(). Sources have y down; rectangle()
 * and toDrawing() do the flip to y up, while numbers(), number() and pair() return values as
 * written. The free functions pick text apart, select elements and edit attributes.
 */
#include "bake/svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "bake/baked.h"

namespace crayons {
namespace {

Affine translation(Vec2 offset) { return {.origin = offset}; }

/// One function of a transform list, such as "rotate(30 5 5".
Affine transformStep(const std::string& text) {
    std::vector<float> v = NumberedText(text).numbers;
    // Must be noted before the padding with zeros, which hides how many numbers were given:
    // "scale(2" scales both axes by 2, whereas "translate(5" rightly moves y by 0 and "rotate(30"
    // turns about the origin.
    const bool single = v.size() == 1;
    v.resize(6);
    if (text.find("translate") != text.npos) return translation({v[0], v[1]});
    if (text.find("scale") != text.npos) return {{v[0], 0}, {0, single ? v[0] : v[1]}};
    // Read from the right: the centre moves to the origin, the turn happens there, and the centre
    // moves back.
    if (text.find("rotate") != text.npos) return Affine::of({v[1], v[2]}, v[0], Vec2(1)) * translation({-v[1], -v[2]});
    if (text.find("skewX") != text.npos) return {.y = {std::tan(glm::radians(v[0])), 1}};
    if (text.find("skewY") != text.npos) return {.x = {1, std::tan(glm::radians(v[0]))}};
    return {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}};
}

void collect(Element element, Elements& all) {
    all.push_back(element);
    for (const Element child : element) {
        if (child.type() == pugi::node_element) collect(child, all);
    }
}

}  // namespace

// `between` starts with one piece and gains one with each number, so it stays one longer than
// `numbers`. "M10-5z" gives the numbers 10 and -5 between "M", "" and "z".
NumberedText::NumberedText(std::string_view text) : between(1) {
    constexpr std::string_view kNumberStarts = "-.0123456789";
    while (!text.empty()) {
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars also reads words, so without the check of the first character "info" would
        // begin with an infinity.
        if (error == std::errc{} && kNumberStarts.find(text.front()) != text.npos) {
            numbers.push_back(value);
            between.emplace_back();
            text.remove_prefix(end - text.data());
        } else {
            between.back() += text.front();
            text.remove_prefix(1);
        }
    }
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // Takes the separator along with the piece. The last piece may have none, and removing
        // more than is left would be undefined.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        const std::size_t first = piece.find_first_not_of(kSpace);
        if (first != piece.npos) pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kSpace) + 1 - first));
    }
    return pieces;
}

bool hasClass(Element element, std::string_view name) {
    return std::ranges::count(split(element.attribute("class").value()), name) > 0;
}

void setAttribute(Element element, const char* attribute, const std::string& value) {
    // Removing first avoids a duplicate when the attribute exists, and does nothing when it does
    // not. The attribute ends up last.
    element.remove_attribute(attribute);
    element.append_attribute(attribute).set_value(value.c_str());
}

void addStyle(Element element, const std::string& declarations) {
    // A copy, because setAttribute removes the attribute that holds the text. Coming later, the
    // added declarations win over the element's own of equal importance.
    const std::string own = element.attribute("style").value();
    setAttribute(element, "style", own.empty() ? declarations : own + ';' + declarations);
}

Elements subtree(Element root) {
    Elements all;
    collect(root, all);
    return all;
}

Elements withClass(Element root, std::string_view name) {
    // The root itself is among the candidates.
    Elements found = subtree(root);
    std::erase_if(found, [&](Element element) { return !hasClass(element, name); });
    return found;
}

Elements drawnChildren(Element parent) {
    constexpr auto kDrawn = std::to_array<std::string_view>(
        {"g", "svg", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "image"});
    Elements children;
    for (const Element child : parent) {
        if (std::ranges::count(kDrawn, child.name()) > 0) children.push_back(child);
    }
    return children;
}

Affine toDrawing(Element element) {
    // Past the top of the document the recursion ends with the flip, which is therefore applied
    // once and after all transforms.
    if (!element) return {.y = {0, -1}};
    Affine map = toDrawing(element.parent());
    // Steps multiply on the right, so the last one written acts first. Under "translate(10 0)
    // scale(2)" the point (1, 1) becomes (2, 2), then (12, 2), and the flip makes it (12, -2).
    for (const std::string& step : split(element.attribute("transform").value(), ")")) map = map * transformStep(step);
    return map;
}

SvgFile::SvgFile(const Path& path) : path_(path), text_(readFile(path)) {
    const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
    if (!parsed) throw ContentError(location(parsed.offset) + ": " + parsed.description());
    for (const Element element : subtree(root())) {
        // emplace keeps the first element when an id occurs twice.
        if (has(element, "id")) ids_.emplace(element.attribute("id").value(), element);
        if (element.name() == std::string_view("style")) styles_.push_back(element);
    }
}

Element SvgFile::withId(const std::string& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? Element{} : found->second;
}

std::vector<float> SvgFile::numbers(Element element, const char* attribute,
                                    std::initializer_list<float> defaults) const {
    std::vector<float> values = NumberedText(element.attribute(attribute).value()).numbers;
    // An attribute that is present needs at least one number; an absent one takes all the
    // defaults. The upper limit also keeps the insertion below within `defaults`. With defaults
    // {1, 2}, "3" gives {3, 2}.
    if (has(element, attribute) && (values.empty() || values.size() > defaults.size())) {
        fail(element, std::string(attribute) + " takes up to " + std::to_string(defaults.size()) + " number(s)");
    }
    values.insert(values.end(), defaults.begin() + values.size(), defaults.end());
    return values;
}

float SvgFile::number(Element element, const char* attribute, float fallback) const {
    return numbers(element, attribute, {fallback})[0];
}

Vec2 SvgFile::pair(Element element, const char* attribute, Vec2 fallback) const {
    const std::vector<float> values = numbers(element, attribute, {fallback.x, fallback.y});
    return {values[0], values[1]};
}

Rect SvgFile::placement(Element element) const {
    return rectangle(element, {number(element, "x", 0), number(element, "y", 0)},
                     {number(element, "width", 0), number(element, "height", 0)});
}

Rect SvgFile::viewBox(Element element) const {
    const std::vector<float> v = numbers(element, "viewBox", {0, 0, 0, 0});
    return rectangle(element, {v[0], v[1]}, {v[2], v[3]});
}

Rect SvgFile::rectangle(Element element, Vec2 corner, Vec2 size) const {
    if (size.x <= 0 || size.y <= 0) fail(element, "its size or view box is missing");
    // The corner given is the top left with y down, so its y becomes the maximum. Corner (10, 20)
    // and size (30, 40) give (10, -60) to (40, -20).
    return {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
}

void SvgFile::allowData(std::span<const std::string_view> known) const {
    for (const Element element : subtree(root())) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string name = attribute.name();
            if (name.starts_with("data-") && std::ranges::count(known, name) == 0) {
                fail(element, "unknown attribute " + name);
            }
        }
    }
}

void SvgFile::fail(Element element, const std::string& problem) const {
    std::string tag = element.name();
    for (const char* attribute : {"id", "class"}) {
        if (has(element, attribute)) {
            tag += std::string(" ") + attribute + "=\"" + element.attribute(attribute).value() + '"';
        }
    }
    throw ContentError(location(element.offset_debug()) + ": <" + tag + ">: " + problem);
}

std::string SvgFile::location(std::ptrdiff_t offset) const {
    const std::string_view before = asText(text_).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return path_.string() + ':' + std::to_string(1 + std::ranges::count(before, '\n'));
}

}  // namespace crayons
