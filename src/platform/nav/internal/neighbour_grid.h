#pragma once
// Points sorted into square cells of one width, on a table of a few cells per point that repeats
// across the floor: cell (x, z) goes to the table's (x mod columns, z mod rows). However far apart
// the points lie, a table entry holds only those near each other (and the odd far one that
// repeats onto it), so finding the neighbours of a point costs what the crowd around it holds,
// not what the floor spans. Nothing allocates once Reserve has seen the largest count.

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/math/vec.h"

namespace dh::nav {

class NeighbourGrid {
  public:
    void Reserve(size_t count);
    // Sorts `count` points, point i at positionOf(i), into cells `cell` wide.
    template <class PositionOf>
    void Build(size_t count, float cell, PositionOf&& positionOf);

    // visit(j, where j was at Build) for the points j in the cells within `rings` cells of point
    // i's (along x and z) that come after i in the grid's own order, until visit returns false.
    // Each pair of points that near is met once, from whichever comes first; the order depends
    // only on the points' cells and indices. Points of far cells that repeat onto these are
    // visited too: callers test the distance.
    template <class Visit>
    void ForEachLaterNear(uint32_t i, int32_t rings, Visit&& visit) const;
    // The same walk by slot in the grid's own order, visit(slot): callers that keep their own
    // per-point data in that order (gathered once per Build) then read it in order too.
    template <class Visit>
    void ForEachLaterSlotNear(uint32_t i, int32_t rings, Visit&& visit) const;
    // The same walk as runs of consecutive slots [first, end), in order, written to `runs` (room
    // for MaxRuns(rings)); returns how many. Walks reach kMaxRings rings at most. Callers that filter many
    // points test each run in one tight loop of their own.
    struct Run {
        uint32_t first, end;
    };
    static constexpr int32_t kMaxRings = 2;
    static constexpr size_t MaxRuns(int32_t rings) { return 2 * (2 * static_cast<size_t>(rings) + 1); }
    size_t LaterRunsNear(uint32_t i, int32_t rings, Run* runs) const {
        const uint32_t home = entry_[i], mask = side_ - 1;
        const uint32_t homeX = home & mask, homeZ = home >> shift_;
        const auto r = static_cast<uint32_t>(rings);
        size_t count = 0;
        // Entries before i's are met from their own points; in i's own, only the points after it.
        // A row's run of entries is contiguous in the table unless it wraps round the edge.
        auto addRun = [&](uint32_t first, uint32_t last) {
            if (last < home) return;
            const uint32_t begin = first > home ? entryStart_[first] : slot_[i] + 1;
            const uint32_t end = entryStart_[last + 1];
            runs[count] = {begin, end};
            count += begin < end;
        };
        const uint32_t left = (homeX - r) & mask, right = (homeX + r) & mask;
        // The rows above i's lie wholly before its entry unless they wrap round to the bottom.
        for (uint32_t dz = homeZ >= r ? r : 0; dz <= 2 * r; ++dz) {
            const uint32_t row = ((homeZ - r + dz) & mask) << shift_;
            if (left <= right) {
                addRun(row + left, row + right);
            } else {
                addRun(row, row + right);
                addRun(row + left, row + mask);
            }
        }
        return count;
    }

    // LaterRunsNear for the point of `slot`, where `runs` and `count` are what it gave for the
    // slot before (walks that go through the slots in order). A point that shares the entry of
    // the one before walks the same runs but for its own, which the one before's began at this
    // slot (no other run can: runs do not overlap); it is one slot shorter, or gone once empty.
    size_t LaterRunsNearNext(uint32_t slot, int32_t rings, Run* runs, size_t count) const {
        const uint32_t i = byEntry_[slot];
        if (slot == 0 || entry_[byEntry_[slot - 1]] != entry_[i]) return LaterRunsNear(i, rings, runs);
        for (size_t r = 0; r < count; ++r) {
            if (runs[r].first != slot) continue;
            if (++runs[r].first < runs[r].end) return count;
            for (; r + 1 < count; ++r) runs[r] = runs[r + 1];
            return count - 1;
        }
        return LaterRunsNear(i, rings, runs);  // not reached when `runs` are the slot before's
    }

    // Slots of the grid's own order: point IndexAt(k), where it was at Build, and point i's slot.
    uint32_t IndexAt(uint32_t slot) const { return byEntry_[slot]; }
    Vec2 PositionAt(uint32_t slot) const { return sortedPositions_[slot]; }
    uint32_t SlotOf(uint32_t i) const { return slot_[i]; }
    // How many points share the table entry of the point in `slot`: how packed its cell is.
    uint32_t EntryCountAt(uint32_t slot) const {
        const uint32_t e = entry_[byEntry_[slot]];
        return entryStart_[e + 1] - entryStart_[e];
    }

  private:
    // Coordinates stay well inside int32 whatever the point; one that is not finite goes to 0.
    static int32_t Coordinate(float scaled) {
        constexpr float kLimit = 1073741824.0f;  // 2^30
        if (!(scaled > -kLimit && scaled < kLimit)) return 0;
        return static_cast<int32_t>(std::floor(scaled));
    }
    // Whether the table is sorted for this many points in cells this wide.
    bool Begin(size_t count, float cell);
    // Whether the point's entry changed.
    bool Place(uint32_t index, Vec2 p) {
        const auto x = static_cast<uint32_t>(Coordinate(p.x * inverse_)) & (side_ - 1);
        const auto z = static_cast<uint32_t>(Coordinate(p.y * inverse_)) & (side_ - 1);
        const uint32_t entry = z * side_ + x;
        const bool changed = entry_[index] != entry;
        entry_[index] = entry;
        positions_[index] = p;
        return changed;
    }
    void Sort();

    bool sorted_ = false;  // entry_'s points are sorted into the table as they stand

    float inverse_ = 1;
    uint32_t side_ = 8;            // columns and rows of the table, a power of two
    uint32_t shift_ = 3;           // log2 of side_
    std::vector<uint32_t> entry_;  // per point, its table entry
    std::vector<Vec2> positions_;
    std::vector<uint32_t> slot_;         // per point, its place in byEntry_
    std::vector<uint32_t> byEntry_;      // points by table entry, in index order within each
    std::vector<uint32_t> entryStart_;   // side_² + 1 entries
    std::vector<uint32_t> counts_;       // side_² entries, all zero outside Sort
    std::vector<Vec2> sortedPositions_;  // of byEntry_'s points, so a walk reads memory in order
};

template <class PositionOf>
void NeighbourGrid::Build(size_t count, float cell, PositionOf&& positionOf) {
    // Points nudged within their cells since the last build (a crowd's rounds of pushes) keep
    // their order: only the copied positions change.
    bool resort = !Begin(count, cell);
    for (size_t i = 0; i < count; ++i) resort |= Place(static_cast<uint32_t>(i), positionOf(i));
    if (resort) {
        Sort();
    } else {
        for (size_t i = 0; i < count; ++i) sortedPositions_[slot_[i]] = positions_[i];
    }
}

template <class Visit>
void NeighbourGrid::ForEachLaterNear(uint32_t i, int32_t rings, Visit&& visit) const {
    ForEachLaterSlotNear(i, rings, [&](uint32_t k) { return visit(byEntry_[k], sortedPositions_[k]); });
}

template <class Visit>
void NeighbourGrid::ForEachLaterSlotNear(uint32_t i, int32_t rings, Visit&& visit) const {
    Run runs[MaxRuns(kMaxRings)];
    const size_t count = LaterRunsNear(i, rings, runs);
    for (size_t n = 0; n < count; ++n)
        for (uint32_t k = runs[n].first; k < runs[n].end; ++k)
            if (!visit(k)) return;
}

}  // namespace dh::nav
