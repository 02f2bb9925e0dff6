#include "alloc_counter.h"

#include <cstdlib>
#include <new>

// The global allocation functions themselves: raw memory in and out is their whole job.
// NOLINTBEGIN(cppcoreguidelines-owning-memory)
namespace {
// Per thread, so a test that runs worlds on other threads neither races on the count nor sees
// their allocations in its own.
thread_local uint64_t g_allocations = 0;

void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace dh::bench {
uint64_t AllocationCount() {
    return g_allocations;
}
}  // namespace dh::bench

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// NOLINTEND(cppcoreguidelines-owning-memory)
