#pragma once

#include <string_view>

#include "engine/core/files.h"

namespace crayons {

/// XORs the bytes in place with a repeating key, which both scrambles and unscrambles. An empty key changes nothing.
inline void packXor(std::span<std::uint8_t> data, std::string_view key) {
    if (key.empty()) return;
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<std::uint8_t>(key[i % key.size()]);
}

}  // namespace crayons
