/*
 * Shares numbered jobs among threads that each draw the next index from one atomic counter.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace crayons {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    static const std::size_t processors = std::thread::hardware_concurrency();
    std::atomic<std::size_t> next = 0;
    std::once_flag failed;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                // Later errors are dropped, and the remaining jobs still run.
                std::call_once(failed, [&] { failure = std::current_exception(); });
            }
        }
    };
    {
        // The threads join as this block ends, so `failure` is complete when read below.
        std::vector<std::jthread> workers;
        // Starts at 1 because the caller works too.
        for (std::size_t i = 1; i < std::min(count, processors); ++i) workers.emplace_back(work);
        work();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace crayons
