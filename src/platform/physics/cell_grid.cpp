/*
 * Links one node per covered cell into hashed bucket chains, so a box is found or taken out by
 * walking just its own cells. Rebuild fixes the cell size and empties everything, so it comes
 * before the inserts whose ranges depend on that size. Insert records the cell range in where_,
 * and Remove walks the same range to unlink the nodes. Freed nodes form a list threaded through
 * nodes_, which NewNode uses before it lengthens the pool.
 */
#include "platform/physics/cell_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dh {

namespace {
// A box over more cells than this is "large" and skips the cells.
constexpr int64_t kMaxCellsPerBox = 32;
// Keeps cell numbers (and their products) far from overflow however spread out the scene is.
constexpr float kMaxCell = float(1 << 20);
}  // namespace

void CellGrid::Reserve(size_t boxes) {
    nodes_.reserve(4 * boxes);
    where_.reserve(boxes);
    large_.reserve(boxes);
    // Room for one doubling after a Rebuild with as many boxes: 100 boxes reserve 1024 buckets,
    // and Rebuild starts with 512.
    size_t buckets = 16;
    while (buckets < 8 * boxes) buckets *= 2;
    heads_.reserve(buckets);
}

void CellGrid::Rebuild(size_t ids, size_t boxes, double widthSum) {
    // Twice the mean width: 10 boxes with widths summing to 15 give cells of 3. The lower bound
    // keeps the inverse finite when all widths are zero.
    cell_ = boxes ? std::fmax(float(2 * widthSum / double(boxes)), 1e-3f) : 1.0f;
    inverseCell_ = 1 / cell_;
    nodes_.clear();
    free_ = kNone;
    nodesInUse_ = 0;
    where_.assign(ids, Place{});
    large_.clear();
    count_ = 0;
    // Buckets for about two nodes a box at most half full; Grow doubles them if boxes spread.
    size_t buckets = 16;
    while (buckets < 4 * boxes) buckets *= 2;
    heads_.assign(buckets, kNone);
}

int32_t CellGrid::CellOf(float v) const {
    return int32_t(std::floor(std::clamp(v * inverseCell_, -kMaxCell, kMaxCell)));
}

uint32_t CellGrid::Bucket(int32_t x, int32_t z) const {
    // The mask works as a modulo only because the bucket count stays a power of two.
    return ((uint32_t(x) * 73856093u) ^ (uint32_t(z) * 19349663u)) & uint32_t(heads_.size() - 1);
}

uint32_t CellGrid::NewNode() {
    ++nodesInUse_;
    if (free_ != kNone) return std::exchange(free_, nodes_[free_].next);
    nodes_.push_back({});
    return uint32_t(nodes_.size() - 1);
}

void CellGrid::Insert(uint32_t box, const Aabb& bounds) {
    if (box >= where_.size()) where_.resize(box + 1);
    Place& p = where_[box];
    p.inGrid = true;
    ++count_;
    p.x0 = CellOf(bounds.min.x);
    p.x1 = CellOf(bounds.max.x);
    p.z0 = CellOf(bounds.min.z);
    p.z1 = CellOf(bounds.max.z);
    // A range of 8 by 4 cells still goes into the grid; 9 by 4 makes 36 and is large.
    p.large = int64_t(p.x1 - p.x0 + 1) * int64_t(p.z1 - p.z0 + 1) > kMaxCellsPerBox;
    if (p.large) {
        large_.push_back(box);
        return;
    }
    while (2 * (nodesInUse_ + size_t(p.x1 - p.x0 + 1) * size_t(p.z1 - p.z0 + 1)) > heads_.size()) Grow();
    for (int32_t x = p.x0; x <= p.x1; ++x)
        for (int32_t z = p.z0; z <= p.z1; ++z) {
            uint32_t n = NewNode();
            // This reference stays valid because any Grow ran before the loop and NewNode touches
            // only nodes_.
            uint32_t& head = heads_[Bucket(x, z)];
            nodes_[n] = {x, z, box, head, bounds};
            head = n;
        }
}

void CellGrid::Remove(uint32_t box) {
    if (!Contains(box)) return;
    Place& p = where_[box];
    p.inGrid = false;
    --count_;
    if (p.large) {
        large_.erase(std::find(large_.begin(), large_.end(), box));
        return;
    }
    for (int32_t x = p.x0; x <= p.x1; ++x)
        for (int32_t z = p.z0; z <= p.z1; ++z)
            for (uint32_t* link = &heads_[Bucket(x, z)]; *link != kNone; link = &nodes_[*link].next) {
                Node& node = nodes_[*link];
                if (node.box != box || node.x != x || node.z != z) continue;
                const uint32_t n = *link;
                *link = node.next;
                // Marks the node as free, which is how Grow tells it from one in use.
                node.box = kNone;
                node.next = free_;
                free_ = n;
                --nodesInUse_;
                break;
            }
}

void CellGrid::Grow() {
    // Twice the buckets; every node in use is linked again into its new bucket.
    heads_.assign(2 * heads_.size(), kNone);
    // The free list is rebuilt too, since the loop overwrites every node's next.
    free_ = kNone;
    for (uint32_t n = 0; n < uint32_t(nodes_.size()); ++n) {
        Node& node = nodes_[n];
        uint32_t& head = node.box == kNone ? free_ : heads_[Bucket(node.x, node.z)];
        node.next = head;
        head = n;
    }
}

}  // namespace dh
