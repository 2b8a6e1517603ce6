#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace crayons {

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view text);

/// The CRC-32 that zip and PNG use.
std::uint32_t checksum(ByteView bytes);

/// Four bytes from the system's cryptographic random source.
std::uint32_t secureRandom();

}  // namespace crayons
