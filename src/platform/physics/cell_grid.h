#pragma once
// Broad phase kept from step to step: a hashed grid over the ground plane (x, z) in which every
// box sits in the cells it covers. Only boxes that changed are taken out and put back, so a step
// costs what moved. Cells are about twice the size of a typical box (fixed at each Rebuild), so a
// box meets only the few boxes in its cells. Boxes too large for a few cells (long walls) are kept
// in a list apart and met by a pass over all boxes. No heap use once the pools have grown to the
// scene's size.

#include <cstdint>
#include <vector>

#include "platform/physics/world_shape.h"

namespace dh {

class CellGrid {
  public:
    static constexpr uint32_t kNone = ~0u;

    void Reserve(size_t boxes);
    // Empties the grid for box ids below `ids` and picks the cell size for `boxes` boxes whose
    // widths on the ground plane sum to `widthSum`; Insert them afterwards.
    void Rebuild(size_t ids, size_t boxes, double widthSum);

    // Box ids are the caller's indices; a box is in the grid at most once.
    void Insert(uint32_t box, const Aabb& bounds);
    void Remove(uint32_t box);
    bool Contains(uint32_t box) const { return box < where_.size() && where_[box].inGrid; }
    bool IsLarge(uint32_t box) const { return Contains(box) && where_[box].large; }
    // How many boxes were put in since the last Rebuild, for deciding when to rebuild.
    size_t size() const { return count_; }

    // Calls fn(other) once for every box other than `box` whose bounds overlap `bounds` (the ones
    // `box` was inserted with): those sharing a cell with it, reported from the cell at the pair's
    // overlap corner so a pair sharing several cells comes once. Large boxes are not included: see
    // Large().
    template <class Fn>
    void ForEachNear(uint32_t box, const Aabb& bounds, Fn&& fn) const;
    // Boxes kept out of the cells, in insertion order.
    const std::vector<uint32_t>& Large() const { return large_; }

  private:
    struct Node {
        int32_t x, z;  // the cell
        uint32_t box;
        uint32_t next;  // in its bucket, or in the free list
        Aabb bounds;    // the box's, kept here so a walk down a bucket reads no other memory
    };
    struct Place {
        int32_t x0 = 0, x1 = -1, z0 = 0, z1 = -1;
        bool inGrid = false;
        bool large = false;
    };

    int32_t CellOf(float v) const;
    uint32_t Bucket(int32_t x, int32_t z) const;
    uint32_t NewNode();
    void Grow();

    std::vector<Node> nodes_;
    uint32_t free_ = kNone;
    std::vector<uint32_t> heads_;  // per bucket: first node
    std::vector<Place> where_;     // per box
    std::vector<uint32_t> large_;
    size_t count_ = 0, nodesInUse_ = 0;
    float cell_ = 1, inverseCell_ = 1;
};

template <class Fn>
void CellGrid::ForEachNear(uint32_t box, const Aabb& bounds, Fn&& fn) const {
    const Place& p = where_[box];
    if (!p.inGrid || p.large) return;
    for (int32_t x = p.x0; x <= p.x1; ++x)
        for (int32_t z = p.z0; z <= p.z1; ++z)
            for (uint32_t n = heads_[Bucket(x, z)]; n != kNone; n = nodes_[n].next) {
                const Node& node = nodes_[n];
                if (node.box == box || node.x != x || node.z != z) continue;
                const Aabb& other = node.bounds;
                if (!bounds.Overlaps(other)) continue;
                // A pair shares every cell under its overlap: report it from the overlap's corner.
                if (CellOf(std::fmax(bounds.min.x, other.min.x)) != x ||
                    CellOf(std::fmax(bounds.min.z, other.min.z)) != z)
                    continue;
                fn(node.box);
            }
}

}  // namespace dh
