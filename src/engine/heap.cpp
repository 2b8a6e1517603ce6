#include "engine/heap.h"

#include <cstdlib>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

namespace crayons {
namespace {

/// Addresses only: nothing counts as used before it is touched.
constexpr std::size_t kReservedBytes = std::size_t{256} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr int kNever = -1;

}  // namespace

void prepareHeap() {
    // Another allocator, such as a sanitizer's, refuses and is left as it is.
    if (!::mallopt(M_ARENA_MAX, 1) || !::mallopt(M_MMAP_MAX, 0) || !::mallopt(M_TRIM_THRESHOLD, kNever)) return;
    // The heap never shrinks, so the advice outlives the block.
    const std::unique_ptr<void, decltype(&std::free)> block(std::aligned_alloc(kHugePage, kReservedBytes), std::free);
    if (block) ::madvise(block.get(), kReservedBytes, MADV_HUGEPAGE);
}

void trimHeap() { ::malloc_trim(0); }

}  // namespace crayons
