#include "platform/nav/internal/neighbour_grid.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace dh::nav {
namespace {
// Columns (and rows) of the table for `count` points: a power of two, with at least two entries
// per point so that few cells share one.
uint32_t SideFor(size_t count) {
    const auto wanted = static_cast<uint32_t>(std::ceil(std::sqrt(2.0 * static_cast<double>(count))));
    return std::max(8u, std::bit_ceil(wanted));
}
}  // namespace

void NeighbourGrid::Reserve(size_t count) {
    entry_.reserve(count);
    positions_.reserve(count);
    slot_.reserve(count);
    byEntry_.reserve(count);
    const size_t side = SideFor(count);
    entryStart_.reserve(side * side + 1);
    counts_.reserve(side * side);
    sortedPositions_.reserve(count);
}

bool NeighbourGrid::Begin(size_t count, float cell) {
    const float inverse = 1 / std::max(cell, 1e-3f);
    const uint32_t side = SideFor(count);
    const bool same = sorted_ && count == entry_.size() && inverse == inverse_ && side == side_;
    inverse_ = inverse;
    side_ = side;
    shift_ = static_cast<uint32_t>(std::countr_zero(side));
    entry_.resize(count);
    positions_.resize(count);
    sorted_ = true;  // by the end of Build
    return same;
}

void NeighbourGrid::Sort() {
    const size_t n = entry_.size();
    const size_t entries = size_t(side_) * side_;  // a multiple of four, as side_ is at least 8
    // Counting sort by entry. counts_ is all zeros between sorts (the sums below zero it again),
    // so counting touches only the entries points use.
    if (counts_.size() != entries) counts_.assign(entries, 0);
    for (uint32_t e : entry_) ++counts_[e];
    // entryStart_[e] sums the counts up to e's, four entries at once (integers, so in any order).
    entryStart_.resize(entries + 1);
    using Quad = uint32_t __attribute__((vector_size(16)));
    Quad before{};  // the sum of all entries before these four, in each lane
    for (size_t e = 0; e < entries; e += 4) {
        Quad sum;
        std::memcpy(&sum, counts_.data() + e, sizeof sum);
        sum += __builtin_shufflevector(Quad{}, sum, 0, 4, 5, 6);
        sum += __builtin_shufflevector(Quad{}, sum, 0, 1, 4, 5);
        sum += before;
        before = __builtin_shufflevector(sum, sum, 3, 3, 3, 3);
        std::memcpy(entryStart_.data() + e, &sum, sizeof sum);
        const Quad zero{};
        std::memcpy(counts_.data() + e, &zero, sizeof zero);
    }
    byEntry_.resize(n);
    slot_.resize(n);
    sortedPositions_.resize(n);
    // Filled from the back, each entry's end moving down to its start, so each entry ends up in
    // index order and entryStart_[e] holds the start of entry e.
    for (size_t i = n; i-- > 0;) {
        const uint32_t k = --entryStart_[entry_[i]];
        byEntry_[k] = static_cast<uint32_t>(i);
        slot_[i] = k;
        sortedPositions_[k] = positions_[i];
    }
    entryStart_.back() = static_cast<uint32_t>(n);
}

}  // namespace dh::nav
