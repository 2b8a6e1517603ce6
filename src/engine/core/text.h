#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crayons {

/// A 32-bit decimal integer with an optional sign and white space around it; nothing for any other text.
std::optional<int> parseInt(std::string_view text);

/// The pieces between separators, empty ones included. An empty text has one piece.
std::vector<std::string> split(std::string_view text, char separator);

/// The text with U+FFFD in place of every sequence that is not UTF-8.
std::string validUtf8(std::string_view text);
/// Takes the first character off a UTF-8 text that is not empty: U+FFFD for a sequence that is not UTF-8.
char32_t takeCharacter(std::string_view& text);
/// The characters of a UTF-8 text, with U+FFFD for every sequence that is not UTF-8.
std::u32string codePoints(std::string_view text);

std::string replaceAll(std::string text, std::string_view what, std::string_view with);

}  // namespace crayons
