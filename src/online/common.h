#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/io/crypto.h"

namespace crayons {

/// The transaction library's time base and digest.
class Common {
public:
    Common() = delete;

    /// Whole seconds since 2012-01-01 00:00:00 UTC.
    static int GetSeconds();
    /// 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text) { return md5Hex(text); }

    template <class T>
    static constexpr bool IsNumericType(const T&) {
        return std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;
    }
};

struct UDebug {
    static constexpr auto Log = logInfo;
};

}  // namespace crayons
