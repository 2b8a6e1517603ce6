/*
 * Makes damaged copies of texts, JSON and images. Plain bytes get a few random edits, while JSON
 * is changed as a parsed tree, so that the result still parses. Images mostly take the way of
 * plain bytes. Every choice comes from the caller's dice, so the same draws on the same input do
 * the same damage.
 */
#include "soak/garble.h"

#include <nlohmann/json.hpp>

#include "engine/image/codec.h"

namespace crayons {
namespace {

constexpr std::array kAwkwardWords{
    "|",  "||",  ",",    "-",  "0", "-1", "2147483647", "-2147483648", "99999999999", "1e999",    "nan",
    "..", "../", "%s%n", "\"", "{", "[",  "\\",         " ",           "\xff\xfe",    "\xe4\xb8", "<color=#"};
constexpr auto kAwkwardValues =
    R"([null, true, 0, -1, 1e-30, 999999, -999999, 1e38, 2147483648, "", "x", "..", ".", "<color=#", [], {}, [0, 0], [-1, 1e6], [[]], {"": {}}])";

// The position may be the very end, which all five harms accept, so empty input works too: an
// overwrite there appends a byte and a drop removes nothing.
void garbleOnce(std::string& bytes, Dice& dice) {
    constexpr std::size_t kHeaderBytes = 200, kLongestPiece = 32;
    enum Harm { Overwrite, Insert, Drop, Double, Cut };
    // A file's header is where its sizes are.
    const std::size_t at = dice.below((dice.oneIn(2) ? std::min(bytes.size(), kHeaderBytes) : bytes.size()) + 1);
    const std::size_t length = dice.below(kLongestPiece) + 1;
    // Repeats are weights: of eight draws, three overwrite and two insert on average.
    switch (dice.pick({Overwrite, Overwrite, Overwrite, Insert, Insert, Drop, Double, Cut})) {
        case Overwrite: bytes.replace(at, 1, 1, static_cast<char>(dice.range(0, UINT8_MAX))); break;
        case Insert: bytes.insert(at, dice.pick(kAwkwardWords)); break;
        case Drop: bytes.erase(at, length); break;
        case Double: bytes.insert(at, bytes.substr(at, length)); break;
        case Cut: bytes.resize(at); break;
    }
}

// The value itself comes first, so the list is never empty and the whole document can be picked.
// The pointers hold only until the tree changes.
void collectValues(nlohmann::json& value, std::vector<nlohmann::json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (nlohmann::json& member : value) collectValues(member, all);
}

}  // namespace

std::string garbled(std::string bytes, Dice& dice) {
    for (int times = dice.pick({1, 1, 2, 8}); times > 0; --times) garbleOnce(bytes, dice);
    return bytes;
}

std::string garbledJson(const std::string& json, Dice& dice) {
    static const auto awkward = nlohmann::json::parse(kAwkwardValues);
    auto document = nlohmann::json::parse(json);
    for (int times = dice.pick({1, 1, 3}); times > 0; --times) {
        // Gathered anew each time, since the last change may have left pointers to values that are
        // gone.
        std::vector<nlohmann::json*> values;
        collectValues(document, values);
        nlohmann::json& value = *dice.pick(values);
        if (value.is_object() && !value.empty() && dice.oneIn(2)) {
            value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(dice.below(value.size()))));
        } else {
            value = dice.pick(awkward);
        }
    }
    return document.dump();
}

std::string garbledImage(const std::string& file, Dice& dice) {
    // Three in four are the given file with damage. The rest are valid PNGs that take nothing from
    // it.
    if (!dice.oneIn(4)) return garbled(file, dice);
    const auto size = dice.pick<IVec2>({{1, 1}, {8, 8}, {8192, 1}, {1, 8192}, {8193, 2}, {3, 700}});
    return std::string(asText(encodePng(Image(size, dice.pick({kWhitePixel, kClearPixel})))));
}

}  // namespace crayons
