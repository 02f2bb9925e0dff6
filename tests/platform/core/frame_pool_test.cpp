#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

#include "alloc_counter.h"

#include "platform/core/internal/frame_pool.h"

namespace dh::testing {
namespace {

// A freed block is handed out again for any size of the same class, and only for those; sizes
// beyond the largest class are never kept.
TEST(FramePool, ReusesFreedBlocksWithinASizeClassOnly) {
    struct Case {
        std::size_t freed, asked;
        bool reused;
    };
    const Case cases[] = {
        {100, 120, true},
        {1, frame_pool::kGranule, true},
        {frame_pool::kGranule, frame_pool::kGranule + 1, false},
        {frame_pool::kLargestPooled, frame_pool::kLargestPooled - 40, true},
        {300, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freed) + " then " + std::to_string(c.asked));
        void* block = frame_pool::Allocate(c.freed);
        const std::size_t cached = frame_pool::CachedBlocks();
        frame_pool::Release(block, c.freed);
        EXPECT_EQ(frame_pool::CachedBlocks(), cached + 1);
        void* again = frame_pool::Allocate(c.asked);
        EXPECT_EQ(again == block, c.reused);
        frame_pool::Release(again, c.asked);
        if (!c.reused) frame_pool::Release(frame_pool::Allocate(c.freed), c.freed);  // picks `block` up again
    }

    const std::size_t cachedBefore = frame_pool::CachedBlocks();
    frame_pool::Release(frame_pool::Allocate(frame_pool::kLargestPooled + 1), frame_pool::kLargestPooled + 1);
    EXPECT_EQ(frame_pool::CachedBlocks(), cachedBefore);
}

// Each thread keeps its own blocks: a block freed on a worker joins the worker's lists, not the
// main thread's, and the worker's lists are given back when it ends (the leak checker sees it).
TEST(FramePool, ThreadsKeepTheirOwnBlocks) {
    void* madeHere = frame_pool::Allocate(200);
    const std::size_t cachedHere = frame_pool::CachedBlocks();
    std::size_t cachedThere = 0;
    std::thread worker([&] {
        frame_pool::Release(madeHere, 200);
        for (std::size_t size = 64; size < 1000; size += 13)
            frame_pool::Release(frame_pool::Allocate(size), size);
        cachedThere = frame_pool::CachedBlocks();
    });
    worker.join();
    EXPECT_GE(cachedThere, 2u);
    EXPECT_EQ(frame_pool::CachedBlocks(), cachedHere);
}

// Routines in flight waver: a peak a little above anything seen before is served from spares
// laid in when the class first ran dry, not from the heap.
TEST(FramePool, PeakSlightlyAboveTheLastOneNeedsNoHeap) {
    long heapAtNewPeak = -1;
    std::thread fresh([&] {  // a thread of its own, so its lists start empty
        constexpr std::size_t kSize = 300, kPeak = 20;
        std::vector<void*> blocks;
        blocks.reserve(kPeak + 5);
        for (std::size_t i = 0; i < kPeak; ++i) blocks.push_back(frame_pool::Allocate(kSize));
        for (void* b : blocks) frame_pool::Release(b, kSize);
        blocks.clear();
        AllocationCounter counter;
        for (std::size_t i = 0; i < kPeak + 5; ++i) blocks.push_back(frame_pool::Allocate(kSize));
        heapAtNewPeak = counter.count();
        for (void* b : blocks) frame_pool::Release(b, kSize);
    });
    fresh.join();
    EXPECT_EQ(heapAtNewPeak, 0);
}

}  // namespace
}  // namespace dh::testing
