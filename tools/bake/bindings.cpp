/*
 * Turns data- attributes into the fields of a controller, in two stages. As elements are added,
 * each binding is filed under its field and index, and a clash fails at once. Gaps in lists are
 * looked for only when the fields are asked for, because elements may be added in any order of
 * index.
 */
#include "bake/bindings.h"

#include <array>

#include "engine/core/text.h"

namespace crayons {
namespace {

/// An attribute, and the list of the controller that it binds to.
constexpr auto kLists = std::to_array<std::pair<const char*, const char*>>(
    {{"data-action", "action"}, {"data-action-add", "actionAdd"}, {"data-ultra", "ultra"}});

int parseIndex(const SvgFile& file, Element element, std::string_view text) {
    const int index = parseInt(text).value_or(-1);
    if (index < 0) file.fail(element, '"' + std::string(text) + "\" is not an index");
    return index;
}

}  // namespace

void Bindings::add(Element element, const std::string& object) {
    for (const auto& [attribute, field] : kLists) {
        if (!has(element, attribute)) continue;
        bind(field, parseIndex(file_, element, element.attribute(attribute).value()), {element, object});
    }
    if (has(element, "data-field")) {
        // Cuts "name[2]" into name and 2; a name without brackets is a single value.
        const std::vector<std::string> words = split(element.attribute("data-field").value(), "[]");
        if (words.empty()) file_.fail(element, "data-field names no field");
        bind(words[0], words.size() > 1 ? parseIndex(file_, element, words[1]) : kSingle, {element, object});
    }
}

void Bindings::bind(const std::string& field, int index, const Target& target) {
    std::map<int, Target>& entries = targets_[field];
    const bool isNew = entries.emplace(index, target).second;
    // A field is either one value or a list, so kSingle beside an index fails whichever came
    // first.
    if (!isNew || (entries.size() > 1 && entries.contains(kSingle))) {
        file_.fail(target.element, "another element has the same binding to " + field);
    }
}

Json Bindings::fields() const {
    Json fields = Json::object();
    for (const auto& [name, entries] : targets_) {
        Json& field = fields[name];
        // Indices ascend, and a new field is null with size 0. With 0 and 2 bound, index 2 meets
        // size 1, so [1] is reported missing.
        for (const auto& [index, target] : entries) {
            if (index == kSingle) {
                field = target.object;
            } else if (index == std::ssize(field)) {
                field.push_back(target.object);
            } else {
                file_.fail(target.element, name + '[' + std::to_string(field.size()) + "] is missing");
            }
        }
    }
    return fields;
}

}  // namespace crayons
