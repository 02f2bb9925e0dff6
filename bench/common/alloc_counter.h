#pragma once
// Heap allocation counter for benchmarks. Link alloc_counter.cpp into the bench binary: it replaces
// the global operator new, so every allocation in the process is counted.

#include <cstdint>

namespace dh::bench {

uint64_t AllocationCount();

// Counts allocations made between construction and Count().
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    uint64_t Count() const { return AllocationCount() - start_; }

private:
    uint64_t start_;
};

}  // namespace dh::bench
