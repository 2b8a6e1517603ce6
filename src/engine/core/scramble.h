#pragma once

#include <string_view>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace crayons {

/// XORs the bytes in place with a repeating key, which both scrambles and unscrambles. The key is UTF-8 text, and each
/// of its characters counts with the low 8 bits of its code. An empty key changes nothing.
inline void packXor(std::span<std::uint8_t> data, std::string_view key) {
    const std::u32string characters = codePoints(key);
    if (characters.empty()) return;
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] ^= static_cast<std::uint8_t>(characters[i % characters.size()]);
    }
}

}  // namespace crayons
