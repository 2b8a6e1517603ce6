/*
 * Parses integers, splits and replaces text, and checks and decodes UTF-8. The UTF-8 functions all
 * rest on firstSequence, which measures the sequence at the front by a table of forms. Its length
 * is at least 1, even for broken input, so the loops that take sequences off the front come to an
 * end.
 */
#include "engine/core/text.h"

#include <array>
#include <charconv>

namespace crayons {
namespace {

/// The lead bytes of one form of UTF-8 sequence, its length, and what its second byte may be.
struct SequenceForm {
    // Both ends of each range are included. Bytes after the second have no range here, as they may
    // be any continuation byte.
    unsigned char firstLead, lastLead;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
};

/// The narrower ranges rule out overlong forms, surrogates and anything beyond U+10FFFF.
constexpr auto kSequenceForms = std::to_array<SequenceForm>({{0x00, 0x7F, 1},
                                                             {0xC2, 0xDF, 2},
                                                             {0xE0, 0xE0, 3, 0xA0},
                                                             {0xE1, 0xEC, 3},
                                                             {0xED, 0xED, 3, 0x80, 0x9F},
                                                             {0xEE, 0xEF, 3},
                                                             {0xF0, 0xF0, 4, 0x90},
                                                             {0xF1, 0xF3, 4},
                                                             {0xF4, 0xF4, 4, 0x80, 0x8F}});

/// How many bytes at the front belong together, and whether they make a whole character.
std::pair<std::size_t, bool> firstSequence(std::string_view text) {
    // False past the end, so a sequence cut short by the end of the text counts as broken.
    const auto within = [&](std::size_t at, unsigned char low, unsigned char high) {
        return at < text.size() && static_cast<unsigned char>(text[at]) >= low &&
               static_cast<unsigned char>(text[at]) <= high;
    };
    for (const SequenceForm& form : kSequenceForms) {
        if (!within(0, form.firstLead, form.lastLead)) continue;
        std::size_t length = 1;
        // Stops before the first byte that does not fit, which then starts the next sequence. E2
        // 82 41 gives length 2 and false, and 41 is read next as a letter.
        while (length < form.length && (length == 1 ? within(1, form.low, form.high) : within(length, 0x80, 0xBF))) {
            ++length;
        }
        return {length, length == form.length};
    }
    // No form starts with this byte, such as a stray continuation byte, so it is skipped alone.
    return {1, false};
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and so fails instead of being
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fit and use up the text: "2147483648" and "12a" both give nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Begins with one piece, and each separator opens another: "a,,b" gives "a", "" and "b", and
    // "a," ends with an empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const auto [length, whole] = firstSequence(text);
        valid += whole ? text.substr(0, length) : "\uFFFD";
        text.remove_prefix(length);
    }
    return valid;
}

char32_t takeCharacter(std::string_view& text) {
    constexpr std::array<unsigned, 4> kLeadBits{0x7F, 0x1F, 0x0F, 0x07};
    constexpr unsigned kContinuationBits = 0x3F;
    const auto [length, whole] = firstSequence(text);
    char32_t character = U'\uFFFD';
    if (whole) {
        // The lead byte gives the top bits, and each later byte adds six. E2 82 AC goes from 0x2
        // through 0x82 to 0x20AC.
        character = static_cast<unsigned char>(text[0]) & kLeadBits[length - 1];
        for (std::size_t i = 1; i < length; ++i) {
            character = character << 6 | (static_cast<unsigned char>(text[i]) & kContinuationBits);
        }
    }
    text.remove_prefix(length);
    return character;
}

std::u32string codePoints(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search goes on after the inserted text, so replacing "a" with "aa" ends. `what` must not
    // be empty, as an empty text is found at every position.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace crayons
