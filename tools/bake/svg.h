#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/files.h"
#include "engine/core/math.h"

// Reading SVG sources. Points and rectangles leave this file in SVG units with y UP, as images and scenes have it.

namespace crayons {

using Element = pugi::xml_node;
using Elements = std::vector<Element>;

/// A text taken apart: `between` holds what lies before, between and after the numbers.
struct NumberedText {
    explicit NumberedText(std::string_view text);

    std::vector<float> numbers;
    std::vector<std::string> between;
};

/// The pieces between separators, without the space around them. Empty ones are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

bool hasClass(Element element, std::string_view name);
inline bool has(Element element, const char* attribute) { return !element.attribute(attribute).empty(); }
void setAttribute(Element element, const char* attribute, const std::string& value);
/// Adds CSS declarations after the element's own.
void addStyle(Element element, const std::string& declarations);

/// The element and all below it, in document order.
Elements subtree(Element root);
Elements withClass(Element root, std::string_view name);
/// The children that draw where they stand, unlike definitions, styles and animations.
Elements drawnChildren(Element parent);

/// From the element's own coordinates, as they are written, to those of the whole drawing with y up.
Affine toDrawing(Element element);

/// A parsed source file, which owns its elements and can say where one of them stands.
class SvgFile {
public:
    explicit SvgFile(const Path& path);

    Element root() const { return document_.document_element(); }
    /// Empty if there is none.
    Element withId(const std::string& id) const;
    const Elements& styles() const { return styles_; }

    /// The numbers of an attribute. Those it leaves out come from `defaults`, and it may not have more.
    std::vector<float> numbers(Element element, const char* attribute, std::initializer_list<float> defaults) const;
    float number(Element element, const char* attribute, float fallback) const;
    Vec2 pair(Element element, const char* attribute, Vec2 fallback) const;
    /// The rectangle of the attributes x, y, width and height.
    Rect placement(Element element) const;
    /// The rectangle of the attribute viewBox.
    Rect viewBox(Element element) const;

    /// Fails on any other data- attribute, which is most likely misspelt.
    void allowData(std::span<const std::string_view> known) const;
    /// Throws a ContentError that names the file, the line and the element.
    [[noreturn]] void fail(Element element, const std::string& problem) const;

private:
    std::string location(std::ptrdiff_t offset) const;
    Rect rectangle(Element element, Vec2 corner, Vec2 size) const;

    Path path_;
    Bytes text_;
    pugi::xml_document document_;
    std::map<std::string, Element> ids_;
    Elements styles_;
};

}  // namespace crayons
