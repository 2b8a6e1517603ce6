#pragma once

namespace crayons {

/// Tunes the C library's allocator for whole images that are made on one thread and freed on another, ours and the
/// graphics driver's. Call it before any thread is started.
///
/// Touching fresh memory a small page at a time can cost more than decoding an image into it. So all threads share one
/// heap, which grows in huge pages and keeps what is freed for the next image: the process stays at its peak size, but
/// that peak is one scene's and not the sum of every thread's.
void prepareHeap();

/// Gives the pages of all free blocks back to the system, so that gaps in the heap do not add up over a long day.
void trimHeap();

}  // namespace crayons
