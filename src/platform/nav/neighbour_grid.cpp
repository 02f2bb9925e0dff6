#include "platform/nav/neighbour_grid.h"

#include <algorithm>
#include <bit>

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
    // Counting sort by entry: entryStart_[e] counts entry e, then sums to its end.
    entryStart_.assign(size_t(side_) * side_ + 1, 0);
    for (uint32_t e : entry_) ++entryStart_[e];
    for (size_t e = 1; e < entryStart_.size(); ++e) entryStart_[e] += entryStart_[e - 1];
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
