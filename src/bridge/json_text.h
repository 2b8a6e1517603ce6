#pragma once

#include <nlohmann/json.hpp>

namespace crayons {

/// The JSON that a text from outside holds. A malformed text gives a value that is of no type.
inline nlohmann::json parseLeniently(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// Overwrites `field` with an object's member. A whole number counts as its digits; any other value is passed over.
inline void readText(const nlohmann::json& object, const std::string& key, std::string& field) {
    const auto member = object.find(key);
    if (member == object.end()) return;
    if (member->is_string()) field = member->get<std::string>();
    if (member->is_number_integer()) field = member->dump();
}

}  // namespace crayons
