#pragma once

#include <cstddef>
#include <functional>

namespace crayons {

/// Runs `job(0)` to `job(count - 1)` on up to one thread a processor, the caller's among them, and waits for all.
/// The first error of a job is thrown again here.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace crayons
