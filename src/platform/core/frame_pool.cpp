#include "platform/core/frame_pool.h"

#include <new>

namespace dh::frame_pool {
namespace {

constexpr std::size_t kClasses = kLargestPooled / kGranule;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so it stays readable while the thread's other objects are torn down.
struct Lists {
    FreeBlock* heads[kClasses];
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
        for (FreeBlock*& head : t_lists.heads) {
            while (head) {
                FreeBlock* next = head->next;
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
std::size_t ClassOf(std::size_t size) { return (size - 1) / kGranule; }

bool Pooled(std::size_t size) { return size != 0 && size <= kLargestPooled && !t_lists.closed; }

}  // namespace

void* Allocate(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    FreeBlock*& head = t_lists.heads[ClassOf(size)];
    if (FreeBlock* block = head) {
        head = block->next;
        --t_lists.cached;
        return block;
    }
    static_cast<void>(&t_closer);  // makes sure this thread's lists are freed when it ends
    return ::operator new((ClassOf(size) + 1) * kGranule);
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!Pooled(size)) {
        ::operator delete(block);
        return;
    }
    static_cast<void>(&t_closer);
    FreeBlock*& head = t_lists.heads[ClassOf(size)];
    head = ::new (block) FreeBlock{head};
    ++t_lists.cached;
}

std::size_t CachedBlocks() { return t_lists.cached; }

}  // namespace dh::frame_pool
