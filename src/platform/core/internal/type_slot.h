#pragma once
// Small dense numbers for types, one sequence per family, so per-world tables keyed by type
// (systems, single instances) are plain vector lookups instead of searches.

#include <atomic>
#include <cstdint>

namespace dh {

template <class Family>
class TypeSlots {
  public:
    template <class T>
    static uint32_t Of() {
        static const uint32_t slot = next_.fetch_add(1, std::memory_order_relaxed);
        return slot;
    }

  private:
    static inline std::atomic<uint32_t> next_{0};
};

}  // namespace dh
