#pragma once
// Broad phase: a uniform grid over the ground plane (x, z), rebuilt each step by a counting sort of
// the cells the boxes cover (one bucket per cell in a compact scene, hashed buckets in a sparse
// one). Cells are about twice the size of a typical volume, so a volume covers a few cells and meets
// only the volumes in them: the work grows linearly with the number of volumes at a given crowding.
// Volumes too large for a few cells (long walls) are checked against all others instead. No heap
// use once the buffers have grown to the scene's size.

#include <cstdint>
#include <vector>

#include "platform/physics/world_shape.h"

namespace dh {

// What a box takes part in: nothing, or pairs that include at least one trigger.
enum class BroadPhaseRole : uint8_t { Out = 0, Solid = 1, Trigger = 2 };

class UniformGrid {
  public:
    void Reserve(size_t boxes);

    // Calls fn(i, j) once for every pair of overlapping boxes (touching counts) of which at least
    // one is a trigger and neither is out. `boxes` and `roles` are indexed alike; boxes that are
    // out may hold anything. Pairs come in no particular order.
    template <class Fn>
    void ForEachOverlap(const std::vector<Aabb>& boxes, const std::vector<BroadPhaseRole>& roles, Fn&& fn);

    float cellSize() const { return cell_; }

  private:
    struct CellEntry {
        int32_t x, z;  // the cell
        uint32_t bucket;
        uint32_t box;
    };

    void Build(const std::vector<Aabb>& boxes, const std::vector<BroadPhaseRole>& roles);
    int32_t CellX(float x) const { return CellOf(x - originX_); }
    int32_t CellZ(float z) const { return CellOf(z - originZ_); }
    int32_t CellOf(float offset) const;
    static bool Wanted(BroadPhaseRole a, BroadPhaseRole b) {
        return ((uint8_t(a) | uint8_t(b)) & uint8_t(BroadPhaseRole::Trigger)) != 0;
    }

    std::vector<CellEntry> entries_, sorted_;
    std::vector<uint32_t> bucketStart_;
    std::vector<uint32_t> cursor_;
    std::vector<uint32_t> large_;      // boxes left out of the grid, in index order
    std::vector<uint32_t> largeRank_;  // per box: 0, or its place in large_ plus one
    float cell_ = 1, originX_ = 0, originZ_ = 0;
};

template <class Fn>
void UniformGrid::ForEachOverlap(const std::vector<Aabb>& boxes, const std::vector<BroadPhaseRole>& roles,
                                 Fn&& fn) {
    Build(boxes, roles);
    const size_t buckets = bucketStart_.size() - 1;
    for (size_t b = 0; b < buckets; ++b) {
        const uint32_t end = bucketStart_[b + 1];
        for (uint32_t p = bucketStart_[b]; p < end; ++p) {
            const CellEntry& e = sorted_[p];
            for (uint32_t q = p + 1; q < end; ++q) {
                const CellEntry& f = sorted_[q];
                if ((e.x != f.x) | (e.z != f.z)) continue;  // buckets may also hold other cells
                if (!Wanted(roles[e.box], roles[f.box])) continue;
                const Aabb& u = boxes[e.box];
                const Aabb& v = boxes[f.box];
                if (!u.Overlaps(v)) continue;
                // A pair shares every cell under its overlap: report it from the overlap's corner.
                if (CellX(std::fmax(u.min.x, v.min.x)) != e.x || CellZ(std::fmax(u.min.z, v.min.z)) != e.z)
                    continue;
                fn(e.box, f.box);
            }
        }
    }
    for (size_t k = 0; k < large_.size(); ++k) {
        const uint32_t l = large_[k];
        for (uint32_t i = 0; i < boxes.size(); ++i) {
            if (roles[i] == BroadPhaseRole::Out || !Wanted(roles[l], roles[i])) continue;
            // Two large boxes meet once, from the earlier one in the large list.
            if (largeRank_[i] != 0 && largeRank_[i] <= k + 1) continue;
            if (boxes[l].Overlaps(boxes[i])) fn(l, i);
        }
    }
}

}  // namespace dh
