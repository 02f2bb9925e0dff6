#pragma once
// Broad phase kept from step to step: a grid over the ground plane (x, z) in which every box sits
// in the cells it covers. Only boxes that changed are touched, and one that stays in its cells
// only has its bounds rewritten there, so a step costs what moved. Cells are about twice the size
// of a typical box (fixed at each Rebuild), so a box meets only the few boxes in its cells.
//
// Cells where most boxes were at the last Rebuild are a flat array; cells beyond it are found
// through a hash table, so a scene that spreads out stays correct, just a little slower there.
// A cell's boxes sit together in small pages (ids and bounds side by side), so a walk through a
// cell reads a few adjacent cache lines. Boxes too large for a few cells (long walls) are kept in
// a list apart and met by a pass over all boxes. No heap use once the pools have grown to the
// scene's size.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/world_shape.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dh {

class CellGrid {
  public:
    static constexpr uint32_t kNone = ~0u;

    void Reserve(size_t boxes);
    // Empties the grid for box ids below `ids`, sizes the cells for `boxes` (the bounds of the
    // boxes about to be put in) and lays the flat cells over where most of them are; Insert them
    // afterwards.
    void Rebuild(size_t ids, std::span<const Aabb> boxes);

    // Box ids are the caller's indices; a box is in the grid at most once.
    void Insert(uint32_t box, const Aabb& bounds);
    void Remove(uint32_t box);
    // Insert, or move a box already in (cheaply when it stays in the same cells, inline then for
    // the usual small box).
    void Place(uint32_t box, const Aabb& bounds) {
        if (box < where_.size()) {
            Range& old = where_[box];
            if (old.inGrid && old.Known()) {
                const Range r = RangeOf(bounds);
                if (r.x0 == old.x0 && r.x1 == old.x1 && r.z0 == old.z0 && r.z1 == old.z1) {
                    const uint32_t cells = uint32_t((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1));
                    for (uint32_t cell = 0; cell < cells; ++cell)
                        pages_[old.entry[cell] / kPageSlots].Set(old.entry[cell] % kPageSlots, bounds);
                    return;
                }
            }
        }
        Move(box, bounds);
    }
    // Asks for the memory a Place and a walk of this box will read: its record now, and the
    // first page of its first cell (from the record, which an earlier call asked for).
    void Prefetch(uint32_t box, uint32_t later) const {
        if (later < where_.size()) __builtin_prefetch(&where_[later]);
        if (box >= where_.size()) return;
        const Range& r = where_[box];
        const uint32_t ux = uint32_t(r.x0 - x0_), uz = uint32_t(r.z0 - z0_);
        if (!r.inGrid || ux >= width_ || uz >= depth_) return;
        const uint32_t n = flat_[size_t(ux) * depth_ + uz];
        if (n == kNone) return;
        const char* page = reinterpret_cast<const char*>(&pages_[n]);
        for (size_t line = 0; line < sizeof(Page); line += 64) __builtin_prefetch(page + line);
    }
    bool Contains(uint32_t box) const { return box < where_.size() && where_[box].inGrid; }
    bool IsLarge(uint32_t box) const { return Contains(box) && where_[box].large; }
    // How many boxes were put in since the last Rebuild, for deciding when to rebuild.
    size_t size() const { return count_; }

    // Calls fn(other) once for every box other than `box` whose bounds overlap `bounds` (the ones
    // `box` was placed with): those sharing a cell with it, reported from the cell at the pair's
    // overlap corner so a pair sharing several cells comes once. Large boxes are not included: see
    // Large().
    template <class Fn>
    void ForEachNear(uint32_t box, const Aabb& bounds, Fn&& fn) const {
        ForEachNear(
            box, bounds, [](uint32_t) { return true; }, fn);
    }
    // The same, for only the boxes `wanted(other)` accepts: a cheap test of the caller's that
    // rejects most boxes goes before the test for the reporting cell.
    template <class Wanted, class Fn>
    void ForEachNear(uint32_t box, const Aabb& bounds, Wanted&& wanted, Fn&& fn) const;
    // Boxes kept out of the cells, in insertion order.
    const std::vector<uint32_t>& Large() const { return large_; }

    // Queries. Both call fn(box) for boxes in cells (not the large ones), a box in several of
    // them more than once, and return false without calling it when the area spans more than
    // `maxCells` cells (the caller then does better with a pass over everything).
    // Boxes whose bounds, as placed, overlap `region` grown by `margin`.
    template <class Fn>
    bool ForEachInRegion(const Aabb& region, float margin, int64_t maxCells, Fn&& fn) const;
    // Boxes in the cells under the segment origin + t * direction, 0 <= t <= length, column by
    // column from the origin's, with a small margin so rounding never skips a cell. Before each
    // column it reads `limit`: a column the ray enters beyond it is not visited, nor any after.
    template <class Fn>
    bool ForEachAlongRay(Vec3 origin, Vec3 direction, float length, const float& limit, int64_t maxCells,
                         Fn&& fn) const;

  private:
    // A box over more cells than this is "large" and skips the cells.
    static constexpr int64_t kMaxCellsPerBox = 32;
    static constexpr uint32_t kPageSlots = 8;
    // Part of one cell's boxes, each field in its own row so that one page is tested against a
    // box in a few vector operations. A cell's first page is the only one that may be part full.
    struct Page {
        uint32_t next = kNone;
        uint32_t count = 0;
        uint32_t box[kPageSlots] = {};
        float minX[kPageSlots] = {}, maxX[kPageSlots] = {};
        float minY[kPageSlots] = {}, maxY[kPageSlots] = {};
        float minZ[kPageSlots] = {}, maxZ[kPageSlots] = {};

        void Set(uint32_t k, const Aabb& b) {
            minX[k] = b.min.x, maxX[k] = b.max.x;
            minY[k] = b.min.y, maxY[k] = b.max.y;
            minZ[k] = b.min.z, maxZ[k] = b.max.z;
        }
        void Copy(uint32_t k, const Page& from, uint32_t j) {
            box[k] = from.box[j];
            minX[k] = from.minX[j], maxX[k] = from.maxX[j];
            minY[k] = from.minY[j], maxY[k] = from.maxY[j];
            minZ[k] = from.minZ[j], maxZ[k] = from.maxZ[j];
        }
        // Bit k is set when slot k is in use and overlaps `b` (touching counts).
        uint32_t Overlapping(const Aabb& b) const;
#if defined(__SSE2__)
        // Bit k is set when slot k holds box `id` (of those in use, at most one).
        uint32_t SlotsOf(uint32_t id) const {
            const __m128i wanted = _mm_set1_epi32(int32_t(id));
            auto four = [&](uint32_t k) {
                const __m128i ids = _mm_loadu_si128(reinterpret_cast<const __m128i*>(this->box + k));
                return uint32_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(ids, wanted))));
            };
            return four(0) | four(4) << 4;
        }
#endif
    };
    // Entries of a box in this many cells or fewer are remembered (the usual moving box), so it
    // finds them without a search.
    static constexpr uint32_t kKnownEntries = 4;
    struct Range {
        int32_t x0 = 0, x1 = -1, z0 = 0, z1 = -1;
        bool inGrid = false;
        bool large = false;
        // Cell by cell (x, then z): page * kPageSlots + slot, when Known().
        uint32_t entry[kKnownEntries] = {};

        bool Known() const { return !large && (x1 - x0 + 1) * (z1 - z0 + 1) <= int32_t(kKnownEntries); }
    };
    // A cell outside the flat array; `used` slots stay until the table is remade.
    struct HashedCell {
        int32_t x = 0, z = 0;
        uint32_t head = kNone;
        uint32_t used = 0;
    };

    // Place for a box that is new, large, in many cells or moving to other cells.
    void Move(uint32_t box, const Aabb& bounds);
    int32_t CellOf(float v) const;
#if defined(__SSE2__)
    __m128i CellsOf(__m128 v) const;
#endif
    Range RangeOf(const Aabb& bounds) const;
    // The first page of a cell, kNone when empty.
    uint32_t HeadOf(int32_t x, int32_t z) const;
    // The slot that holds a cell's first page, making a hashed cell if there is none.
    uint32_t& HeadSlot(int32_t x, int32_t z);
    size_t HashedSlot(int32_t x, int32_t z) const;
    void RemakeHashed(size_t capacity);
    // Returns where the entry went.
    uint32_t AddToCell(int32_t x, int32_t z, uint32_t box, const Aabb& bounds);
    // `entry` is where the box's entry is, or kNone to look for it.
    void RemoveFromCell(int32_t x, int32_t z, uint32_t box, uint32_t entry);
    void RewriteInCell(int32_t x, int32_t z, uint32_t box, const Aabb& bounds);
    // A box's entry moved within its cell.
    void Repoint(uint32_t box, uint32_t from, uint32_t to);

#if defined(__SSE2__)
    // Bit k is set when CellOf(mins[k]) is `cell`, for the eight slots of a page row.
    uint32_t FirstCellMask(const float* mins, int32_t cell) const {
        const __m128i c = _mm_set1_epi32(cell);
        auto four = [&](uint32_t k) {
            return uint32_t(
                _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(CellsOf(_mm_loadu_ps(mins + k)), c))));
        };
        return four(0) | four(4) << 4;
    }
#endif
    template <class Fn>
    void ForEachInCell(int32_t x, int32_t z, Fn&& fn) const {
        for (uint32_t n = HeadOf(x, z); n != kNone; n = pages_[n].next)
            for (uint32_t k = 0; k < pages_[n].count; ++k) fn(pages_[n].box[k]);
    }
    // Of the cell size: how far beyond their edges queries look, against rounding.
    static constexpr float kQuerySlack = 1e-3f;

    std::vector<Page> pages_;
    uint32_t freePage_ = kNone;
    // Flat cells: columns x0_ .. x0_ + width_ - 1, rows z0_ .. z0_ + depth_ - 1, by column.
    std::vector<uint32_t> flat_;
    int32_t x0_ = 0, z0_ = 0;
    uint32_t width_ = 0, depth_ = 0;
    std::vector<HashedCell> hashed_, hashedSpare_;  // open addressing, power-of-two size
    size_t hashedUsed_ = 0;
    std::vector<Range> where_;  // per box
    std::vector<uint32_t> large_;
    std::vector<float> scratch_;  // box centres while placing the flat cells
    size_t count_ = 0;
    float cell_ = 1, inverseCell_ = 1;
};

inline int32_t CellGrid::CellOf(float v) const {
    // Clamped far from overflow however spread the scene; a floor without a library call.
    constexpr float kMaxCell = float(1 << 20);
    const float t = std::min(std::max(v * inverseCell_, -kMaxCell), kMaxCell);
    const int32_t i = int32_t(t);
    return i - int32_t(t < float(i));
}

#if defined(__SSE2__)
inline __m128i CellGrid::CellsOf(__m128 v) const {
    // CellOf of four values at once, step for step the same (the operands of max and min in the
    // order that keeps a NaN as std::max and std::min do).
    constexpr float kMaxCell = float(1 << 20);
    const __m128 t = _mm_min_ps(_mm_set1_ps(kMaxCell),
                                _mm_max_ps(_mm_set1_ps(-kMaxCell), _mm_mul_ps(v, _mm_set1_ps(inverseCell_))));
    const __m128i i = _mm_cvttps_epi32(t);
    const __m128i below = _mm_castps_si128(_mm_cmplt_ps(t, _mm_cvtepi32_ps(i)));
    return _mm_add_epi32(i, below);
}
#endif

inline CellGrid::Range CellGrid::RangeOf(const Aabb& bounds) const {
    Range r;
#if defined(__SSE2__)
    alignas(16) int32_t cells[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(cells),
                    CellsOf(_mm_setr_ps(bounds.min.x, bounds.max.x, bounds.min.z, bounds.max.z)));
    r.x0 = cells[0];
    r.x1 = cells[1];
    r.z0 = cells[2];
    r.z1 = cells[3];
#else
    r.x0 = CellOf(bounds.min.x);
    r.x1 = CellOf(bounds.max.x);
    r.z0 = CellOf(bounds.min.z);
    r.z1 = CellOf(bounds.max.z);
#endif
    r.large = int64_t(r.x1 - r.x0 + 1) * int64_t(r.z1 - r.z0 + 1) > kMaxCellsPerBox;
    return r;
}

inline uint32_t CellGrid::HeadOf(int32_t x, int32_t z) const {
    const uint32_t ux = uint32_t(x - x0_), uz = uint32_t(z - z0_);
    if (ux < width_ && uz < depth_) return flat_[size_t(ux) * depth_ + uz];
    if (hashed_.empty()) return kNone;
    for (size_t s = HashedSlot(x, z);; s = (s + 1) & (hashed_.size() - 1)) {
        const HashedCell& c = hashed_[s];
        if (!c.used) return kNone;
        if (c.x == x && c.z == z) return c.head;
    }
}

// Inline: a walk tests every page of its cells, and the bounds it tests against stay in
// registers from page to page.
inline uint32_t CellGrid::Page::Overlapping(const Aabb& b) const {
#if defined(__SSE__)
    // Four slots at a time, and only the fours that hold boxes: most cells hold a handful.
    const __m128 loX = _mm_set1_ps(b.min.x), hiX = _mm_set1_ps(b.max.x);
    const __m128 loY = _mm_set1_ps(b.min.y), hiY = _mm_set1_ps(b.max.y);
    const __m128 loZ = _mm_set1_ps(b.min.z), hiZ = _mm_set1_ps(b.max.z);
    auto four = [&](uint32_t k) {
        const __m128 x =
            _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(minX + k), hiX), _mm_cmple_ps(loX, _mm_loadu_ps(maxX + k)));
        const __m128 y =
            _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(minY + k), hiY), _mm_cmple_ps(loY, _mm_loadu_ps(maxY + k)));
        const __m128 z =
            _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(minZ + k), hiZ), _mm_cmple_ps(loZ, _mm_loadu_ps(maxZ + k)));
        return uint32_t(_mm_movemask_ps(_mm_and_ps(_mm_and_ps(x, y), z)));
    };
    // Both fours, whatever the count: a branch on it would be hard to predict. The slots beyond
    // the count hold old numbers, masked off below.
    const uint32_t mask = four(0) | four(4) << 4;
#else
    // Branch-free over all slots, so the compiler tests several slots at once.
    uint32_t mask = 0;
    for (uint32_t k = 0; k < kPageSlots; ++k)
        mask |= uint32_t((minX[k] <= b.max.x) & (b.min.x <= maxX[k]) & (minY[k] <= b.max.y) &
                         (b.min.y <= maxY[k]) & (minZ[k] <= b.max.z) & (b.min.z <= maxZ[k]))
                << k;
#endif
    return mask & ((1u << count) - 1);
}

template <class Wanted, class Fn>
void CellGrid::ForEachNear(uint32_t box, const Aabb& bounds, Wanted&& wanted, Fn&& fn) const {
    const Range& p = where_[box];
    if (!p.inGrid || p.large) return;
    for (int32_t x = p.x0; x <= p.x1; ++x)
        for (int32_t z = p.z0; z <= p.z1; ++z)
            for (uint32_t n = HeadOf(x, z); n != kNone;) {
                const Page& page = pages_[n];
                // A pair shares every cell under its overlap: report it from the overlap's corner,
                // the later of the two first cells on each axis. In its own first cell `box` is
                // the earlier one.
#if defined(__SSE2__)
                // The box itself and the pairs reported elsewhere go as masks, before the loop:
                // their branches would be hard to predict.
                uint32_t hits = page.Overlapping(bounds);
                if (hits == 0) {
                    n = page.next;
                    continue;
                }
                hits &= ~page.SlotsOf(box);
                if (x != p.x0) hits &= FirstCellMask(page.minX, x);
                if (z != p.z0) hits &= FirstCellMask(page.minZ, z);
                for (; hits != 0; hits &= hits - 1) {
                    const uint32_t k = uint32_t(std::countr_zero(hits));
                    if (wanted(page.box[k])) fn(page.box[k]);
                }
#else
                for (uint32_t hits = page.Overlapping(bounds); hits != 0; hits &= hits - 1) {
                    const uint32_t k = uint32_t(std::countr_zero(hits));
                    if (page.box[k] == box || !wanted(page.box[k])) continue;
                    if (x != p.x0 && CellOf(page.minX[k]) != x) continue;
                    if (z != p.z0 && CellOf(page.minZ[k]) != z) continue;
                    fn(page.box[k]);
                }
#endif
                n = page.next;
            }
}

template <class Fn>
bool CellGrid::ForEachInRegion(const Aabb& region, float margin, int64_t maxCells, Fn&& fn) const {
    const Vec3 m{margin, margin, margin};
    const Aabb grown{region.min - m, region.max + m};
    const Range r = RangeOf(grown);
    if (int64_t(r.x1 - r.x0 + 1) * int64_t(r.z1 - r.z0 + 1) > maxCells) return false;
    for (int32_t x = r.x0; x <= r.x1; ++x)
        for (int32_t z = r.z0; z <= r.z1; ++z)
            for (uint32_t n = HeadOf(x, z); n != kNone; n = pages_[n].next) {
                const Page& page = pages_[n];
                for (uint32_t hits = page.Overlapping(grown); hits != 0; hits &= hits - 1)
                    fn(page.box[std::countr_zero(hits)]);
            }
    return true;
}

template <class Fn>
bool CellGrid::ForEachAlongRay(Vec3 origin, Vec3 direction, float length, const float& limit,
                               int64_t maxCells, Fn&& fn) const {
    const Vec3 end = origin + direction * length;
    if (!dh::IsFinite(end)) return false;
    const float slack = kQuerySlack * cell_;
    const int32_t cx0 = CellOf(std::fmin(origin.x, end.x) - slack),
                  cx1 = CellOf(std::fmax(origin.x, end.x) + slack);
    const int32_t cz0 = CellOf(std::fmin(origin.z, end.z) - slack),
                  cz1 = CellOf(std::fmax(origin.z, end.z) + slack);
    // Each column adds its own cells plus the one or two it shares with the next.
    if (3 * int64_t(cx1 - cx0 + 1) + int64_t(cz1 - cz0 + 1) > maxCells) return false;
    const bool ascending = direction.x >= 0;
    const bool alongX = std::fabs(direction.x) > 1e-9f;
    for (int32_t i = 0; i <= cx1 - cx0; ++i) {
        const int32_t cx = ascending ? cx0 + i : cx1 - i;
        // The part of the segment over this column, its edges moved out by the slack.
        float t0 = 0, t1 = length;
        if (alongX) {
            const float nearX = ascending ? float(cx) * cell_ - slack : float(cx + 1) * cell_ + slack;
            const float farX = ascending ? float(cx + 1) * cell_ + slack : float(cx) * cell_ - slack;
            t0 = std::fmax(0.0f, (nearX - origin.x) / direction.x);
            t1 = std::fmin(length, (farX - origin.x) / direction.x);
        }
        if (t0 > limit) return true;
        const float za = origin.z + direction.z * t0, zb = origin.z + direction.z * t1;
        const int32_t z0 = std::max(cz0, CellOf(std::fmin(za, zb) - slack));
        const int32_t z1 = std::min(cz1, CellOf(std::fmax(za, zb) + slack));
        for (int32_t z = z0; z <= z1; ++z) ForEachInCell(cx, z, fn);
    }
    return true;
}

}  // namespace dh
