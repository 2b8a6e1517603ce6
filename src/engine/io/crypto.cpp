/*
 * Wraps OpenSSL and zlib in three functions that share no state of their own, of which the two
 * that call OpenSSL throw if it reports failure and the CRC has no failure path.
 */
#include "engine/io/crypto.h"

#include <array>
#include <bit>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace crayons {

std::string md5Hex(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string hex;
    // The high half comes first, so a byte of 0xA7 adds "a7".
    for (const unsigned char byte : digest) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}

std::uint32_t checksum(ByteView bytes) { return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size())); }

std::uint32_t secureRandom() {
    std::array<unsigned char, 4> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random source");
    return std::bit_cast<std::uint32_t>(bytes);
}

}  // namespace crayons
