/*
 * Writes log lines to standard error and holds the one signal for escaped errors.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace crayons {
namespace {

void log(const char* level, std::string_view message) {
    // The length is passed because a string view need not end in a null.
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

}  // namespace

void logInfo(std::string_view message) { log("info", message); }
void logWarning(std::string_view message) { log("warning", message); }
void logError(std::string_view message) { log("error", message); }

Signal<std::string_view>& escapedErrors() {
    static Signal<std::string_view> signal;
    return signal;
}

}  // namespace crayons
