#pragma once
// Heap allocation counter for benchmarks and allocation tests. Linking the dh_alloc_counter
// library replaces the global operator new in that binary, so every allocation is counted (per
// thread: a scope counts what its own thread allocates).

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

namespace dh::testing {

// The same count under the name the tests use.
class AllocationCounter {
  public:
    long count() const { return static_cast<long>(scope_.Count()); }

  private:
    bench::AllocationScope scope_;
};

}  // namespace dh::testing
