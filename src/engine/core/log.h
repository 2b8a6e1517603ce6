#pragma once

#include <exception>
#include <string_view>

#include "engine/core/signal.h"

namespace crayons {

/// One line on standard error. Safe on any thread.
void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);

/// Hears every error that escaped a hook or callback. Main thread only.
Signal<std::string_view>& escapedErrors();

/// Runs a hook or callback. An error ends it and is reported; the frame goes on.
template <class Callable>
void guarded(Callable&& callable) {
    try {
        callable();
    } catch (const std::exception& error) {
        logError(error.what());
        escapedErrors().raise(error.what());
    }
}

}  // namespace crayons
