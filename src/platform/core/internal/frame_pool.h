#pragma once
// Recycled memory for coroutine frames. Routines come and go all the time (an attack starts one
// per enemy), so their frames are kept on free lists by size class when they end and handed out
// again, instead of going back to the heap. The lists belong to the calling thread, so worlds on
// different threads never share or lock them; a frame freed on another thread than the one that
// made it simply joins that thread's lists. A thread's lists are freed when the thread ends.

#include <cstddef>

namespace dh::frame_pool {

// Sizes up to this are pooled, in classes of kGranule bytes; larger ones go straight to the heap.
inline constexpr std::size_t kGranule = 64;
inline constexpr std::size_t kLargestPooled = 2048;

void* Allocate(std::size_t size);
// `size` is the size given to Allocate.
void Release(void* block, std::size_t size) noexcept;

// Blocks on this thread's free lists.
std::size_t CachedBlocks();

}  // namespace dh::frame_pool
