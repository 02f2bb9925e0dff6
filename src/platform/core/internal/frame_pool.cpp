#include "platform/core/internal/frame_pool.h"

#include <algorithm>
#include <new>

// Cached blocks are poisoned in address-sanitizer builds, so a routine frame used after it ended
// is still reported although its memory never went back to the heap.
#if defined(__SANITIZE_ADDRESS__)
#define DH_FRAME_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DH_FRAME_POOL_ASAN 1
#endif
#endif
#ifdef DH_FRAME_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define DH_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define DH_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define DH_POISON(p, n) static_cast<void>(0)
#define DH_UNPOISON(p, n) static_cast<void>(0)
#endif

namespace dh::frame_pool {
namespace {

constexpr std::size_t kClasses = kLargestPooled / kGranule;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so it stays readable while the thread's other objects are torn down.
struct Lists {
    FreeBlock* heads[kClasses];
    std::size_t inUse[kClasses];  // handed out by this thread and not yet back (a hint only)
    std::size_t cached;
    bool closed;  // the thread is ending: blocks go straight back to the heap
};
constinit thread_local Lists t_lists{};

// Gives the thread's cached blocks back to the heap when the thread ends.
struct Closer {
    Closer() = default;
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;
    ~Closer() {
        for (std::size_t k = 0; k < kClasses; ++k) {
            FreeBlock*& head = t_lists.heads[k];
            while (head) {
                FreeBlock* next = head->next;
                DH_UNPOISON(head, (k + 1) * kGranule);
                ::operator delete(head);
                head = next;
            }
        }
        t_lists.cached = 0;
        t_lists.closed = true;
    }
};
thread_local Closer t_closer;

// Size class of a pooled size (1 .. kLargestPooled).
std::size_t ClassOf(std::size_t size) {
    return (size - 1) / kGranule;
}
std::size_t BlockSize(std::size_t size) {
    return (ClassOf(size) + 1) * kGranule;
}

bool Pooled(std::size_t size) {
    return size != 0 && size <= kLargestPooled && !t_lists.closed;
}

void PushFree(std::size_t k, void* block) {
    FreeBlock*& head = t_lists.heads[k];
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): a link placed in a pooled block, not owned
    head = ::new (block) FreeBlock{head};
    ++t_lists.cached;
    DH_POISON(static_cast<char*>(block) + sizeof(FreeBlock), (k + 1) * kGranule - sizeof(FreeBlock));
}

// A class that runs dry gets spares in proportion to what it has out, so a game whose number of
// routines in flight wavers a little above anything seen so far does not keep going to the heap.
constexpr std::size_t kMostSpares = 32;

}  // namespace

void* Allocate(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    const std::size_t k = ClassOf(size);
    ++t_lists.inUse[k];
    FreeBlock*& head = t_lists.heads[k];
    if (FreeBlock* block = head) {
        DH_UNPOISON(block, BlockSize(size));
        head = block->next;
        --t_lists.cached;
        return block;
    }
    static_cast<void>(&t_closer);  // makes sure this thread's lists are freed when it ends
    void* block = ::operator new(BlockSize(size));
    const std::size_t spares = std::min(t_lists.inUse[k] / 2, kMostSpares);
    for (std::size_t i = 0; i < spares; ++i) PushFree(k, ::operator new(BlockSize(size)));
    return block;
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    static_cast<void>(&t_closer);
    const std::size_t k = ClassOf(size);
    if (t_lists.inUse[k] > 0) --t_lists.inUse[k];  // a block made on another thread may come back here
    PushFree(k, block);
}

std::size_t CachedBlocks() {
    return t_lists.cached;
}

}  // namespace dh::frame_pool
