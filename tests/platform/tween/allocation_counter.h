#pragma once
// Counts heap allocations (global operator new) made while a counter is alive, to pin down that a
// steady-state frame allocates nothing.

namespace dh::testing {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const;

private:
    long start_;
};

}  // namespace dh::testing
