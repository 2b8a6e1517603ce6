#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace crayons {

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view text);

/// Four bytes from the system's cryptographic random source.
std::uint32_t secureRandom();

}  // namespace crayons
