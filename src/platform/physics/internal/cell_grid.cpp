/*
 * Keeps boxes in the grid cells they cover as they are inserted, moved and removed. Rebuild fixes
 * the cell size and the flat window, after which the boxes must be inserted again. Insert, Move
 * and Remove turn bounds into a range of cells, reach each cell's page list through HeadSlot, and
 * record in where_ which slots a small box occupies. Those records and the pages must agree, so
 * filling a gap in a page also updates the record of the box that was shifted.
 */
#include "platform/physics/internal/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {
// Flat cells added on every side of the boxes' extent, for boxes that wander a little.
constexpr int32_t kFlatMargin = 2;

// Starts at 16, so 20 gives 32. Hash slots are picked with a mask of size - 1, which needs a power
// of two.
size_t PowerOfTwoAtLeast(size_t n) {
    size_t p = 16;
    while (p < n) p *= 2;
    return p;
}
// Flat cells allowed for a scene of this many boxes: a few per box.
size_t FlatCellsFor(size_t boxes) {
    return 4 * boxes + 256;
}
}  // namespace

void CellGrid::Reserve(size_t boxes) {
    pages_.reserve(boxes + 16);
    flat_.reserve(FlatCellsFor(boxes));
    where_.reserve(boxes);
    large_.reserve(boxes);
    scratch_.reserve(boxes);
    // Room for boxes that roam beyond the flat cells, so that leaving them allocates nothing.
    hashed_.reserve(PowerOfTwoAtLeast(4 * boxes));
    hashedSpare_.reserve(PowerOfTwoAtLeast(4 * boxes));
}

void CellGrid::Rebuild(size_t ids, std::span<const Aabb> boxes) {
    double widthSum = 0;
    for (const Aabb& b : boxes) widthSum += std::fmax(b.max.x - b.min.x, b.max.z - b.min.z);
    // Widths of 1, 1 and 4 average 2 and give cells of 4. The lower limit keeps the inverse finite
    // when all boxes are points.
    cell_ = boxes.empty() ? 1.0f : std::fmax(float(2 * widthSum / double(boxes.size())), 1e-3f);
    inverseCell_ = 1 / cell_;

    // After this new pages are numbered from 1. The free list must be emptied too, since it may
    // name dropped pages.
    pages_.resize(1);
    freePage_ = kNone;
    hashed_.clear();
    hashedUsed_ = 0;
    where_.assign(ids, Range{});
    large_.clear();
    count_ = 0;

    // Flat cells over the boxes with a margin; if they are spread too far for that, over a square
    // about the median box (the main cluster), the rest hashed.
    width_ = depth_ = 0;
    // With zero width and depth each cell counts as outside the flat array, so boxes inserted
    // later go to the hash table.
    if (boxes.empty()) {
        flat_.clear();
        return;
    }
    int32_t lx = CellOf(boxes[0].min.x), hx = CellOf(boxes[0].max.x);
    int32_t lz = CellOf(boxes[0].min.z), hz = CellOf(boxes[0].max.z);
    for (const Aabb& b : boxes) {
        lx = std::min(lx, CellOf(b.min.x));
        hx = std::max(hx, CellOf(b.max.x));
        lz = std::min(lz, CellOf(b.min.z));
        hz = std::max(hz, CellOf(b.max.z));
    }
    lx -= kFlatMargin, lz -= kFlatMargin, hx += kFlatMargin, hz += kFlatMargin;
    const size_t allowed = FlatCellsFor(boxes.size());
    if (int64_t(hx - lx + 1) * int64_t(hz - lz + 1) > int64_t(allowed)) {
        const int32_t side = int32_t(std::sqrt(double(allowed)));
        auto medianCell = [&](auto centre) {
            scratch_.clear();
            for (const Aabb& b : boxes) scratch_.push_back(centre(b));
            auto mid = scratch_.begin() + std::ptrdiff_t(scratch_.size() / 2);
            std::nth_element(scratch_.begin(), mid, scratch_.end());
            return CellOf(*mid);
        };
        // `cells` wide about the median, within the extent.
        auto window = [](int32_t mid, int64_t cells, int32_t& lo, int32_t& hi) {
            if (int64_t(hi) - lo + 1 <= cells) return;
            // From 0..999 with the median at 100, 17 cells become 92..108. Near an end of the
            // extent the window comes out shorter.
            lo = int32_t(std::max<int64_t>(lo, mid - cells / 2));
            hi = int32_t(std::min<int64_t>(hi, lo + cells - 1));
        };
        // A scene spread along one axis only keeps its full width on the other.
        const int64_t wide = hx - lx + 1, deep = hz - lz + 1;
        // Ten boxes allow 296 cells, so side is 17. An extent of 1000 by 5 gets up to 59 by 5, and
        // one wide on both axes up to 17 by 17.
        const int64_t xCells = deep <= side ? int64_t(allowed) / deep : wide <= side ? wide : side;
        const int64_t zCells = int64_t(allowed) / std::min<int64_t>(wide, xCells);
        window(medianCell([](const Aabb& b) { return 0.5f * (b.min.x + b.max.x); }), xCells, lx, hx);
        window(medianCell([](const Aabb& b) { return 0.5f * (b.min.z + b.max.z); }), zCells, lz, hz);
    }
    // A scene smaller than the allowance gets the rest as room around it, for what wanders off.
    auto widen = [](int64_t cells, int32_t& lo, int32_t& hi) {
        const int64_t spare = cells - (int64_t(hi) - lo + 1);
        if (spare <= 0) return;
        lo = int32_t(lo - spare / 2);
        hi = int32_t(lo + cells - 1);
    };
    const int64_t side = int64_t(std::sqrt(double(allowed)));
    // x grows to at most side before z takes what is left: with 296 allowed, 5 by 5 becomes 17 by
    // 17.
    widen(std::min<int64_t>(side, int64_t(allowed) / (int64_t(hz) - lz + 1)), lx, hx);
    widen(int64_t(allowed) / (int64_t(hx) - lx + 1), lz, hz);
    x0_ = lx;
    z0_ = lz;
    width_ = uint32_t(hx - lx + 1);
    depth_ = uint32_t(hz - lz + 1);
    flat_.assign(size_t(width_) * depth_, kNone);
}

size_t CellGrid::HashedSlot(int32_t x, int32_t z) const {
    return ((uint32_t(x) * 73856093u) ^ (uint32_t(z) * 19349663u)) & (hashed_.size() - 1);
}

uint32_t& CellGrid::HeadSlot(int32_t x, int32_t z) {
    // A cell below x0_ or z0_ wraps to a huge unsigned value, so one comparison per axis checks
    // both ends.
    const uint32_t ux = uint32_t(x - x0_), uz = uint32_t(z - z0_);
    if (ux < width_ && uz < depth_) return flat_[size_t(ux) * depth_ + uz];
    if (!hashed_.empty()) {
        size_t s = HashedSlot(x, z);
        for (; hashed_[s].used; s = (s + 1) & (hashed_.size() - 1))
            if (hashed_[s].x == x && hashed_[s].z == z) return hashed_[s].head;
    }
    // At most half the slots are used, so a probe always meets a free one. In 16 slots the ninth
    // cell triggers this, and an empty table gets its first 16 slots here.
    if (2 * (hashedUsed_ + 1) > hashed_.size()) {
        // Full enough: remake it with only the cells that hold boxes, at four times their number.
        size_t holding = 0;
        for (const HashedCell& c : hashed_) holding += c.used && c.head != kNone;
        RemakeHashed(PowerOfTwoAtLeast(4 * (holding + 1)));
    }
    size_t s = HashedSlot(x, z);
    while (hashed_[s].used) s = (s + 1) & (hashed_.size() - 1);
    ++hashedUsed_;
    hashed_[s] = {x, z, kNone, 1};
    return hashed_[s].head;
}

void CellGrid::RemakeHashed(size_t capacity) {
    hashedSpare_.assign(capacity, HashedCell{});
    // The swap comes before the refill because HashedSlot masks with the size of hashed_. The old
    // cells are then read from the spare, whose buffer serves the next remake.
    hashedSpare_.swap(hashed_);
    hashedUsed_ = 0;
    for (const HashedCell& c : hashedSpare_) {
        if (!c.used || c.head == kNone) continue;
        size_t s = HashedSlot(c.x, c.z);
        while (hashed_[s].used) s = (s + 1) & (hashed_.size() - 1);
        hashed_[s] = c;
        ++hashedUsed_;
    }
}

// The box must not be in the grid yet: nothing here looks for an earlier entry.
void CellGrid::Insert(uint32_t box, const Aabb& bounds) {
    if (box >= where_.size()) where_.resize(box + 1);
    Range r = RangeOf(bounds);
    r.inGrid = true;
    ++count_;
    if (r.large) {
        where_[box] = r;
        large_.push_back(box);
        return;
    }
    const bool known = r.Known();
    uint32_t cell = 0;
    for (int32_t x = r.x0; x <= r.x1; ++x)
        for (int32_t z = r.z0; z <= r.z1; ++z, ++cell) {
            const uint32_t entry = AddToCell(x, z, box, bounds);
            if (known) r.entry[cell] = entry;
        }
    where_[box] = r;
}

void CellGrid::Remove(uint32_t box) {
    if (!Contains(box)) return;
    Range& r = where_[box];
    r.inGrid = false;
    --count_;
    if (r.large) {
        large_.erase(std::find(large_.begin(), large_.end(), box));
        return;
    }
    const bool known = r.Known();
    uint32_t cell = 0;
    for (int32_t x = r.x0; x <= r.x1; ++x)
        for (int32_t z = r.z0; z <= r.z1; ++z, ++cell)
            RemoveFromCell(x, z, box, known ? r.entry[cell] : kNone);
}

void CellGrid::Move(uint32_t box, const Aabb& bounds) {
    if (!Contains(box)) return Insert(box, bounds);
    Range r = RangeOf(bounds);
    Range& old = where_[box];
    if (old.large && r.large) {
        r.inGrid = true;
        old = r;  // large boxes keep no bounds of their own
        return;
    }
    const bool sameCells = r.x0 == old.x0 && r.x1 == old.x1 && r.z0 == old.z0 && r.z1 == old.z1;
    if (!old.large && !r.large && !sameCells && old.Known() && r.Known()) {
        // A small box stepping into other cells: it leaves the cells it no longer covers, joins the
        // new ones and keeps its entries in those it still covers.
        auto inRange = [](const Range& range, int32_t x, int32_t z) {
            return x >= range.x0 && x <= range.x1 && z >= range.z0 && z <= range.z1;
        };
        const int32_t oldDepth = old.z1 - old.z0 + 1;
        uint32_t cell = 0;
        // Leaving comes first so that pages emptied here can be reused for the cells joined below.
        for (int32_t x = old.x0; x <= old.x1; ++x)
            for (int32_t z = old.z0; z <= old.z1; ++z, ++cell)
                if (!inRange(r, x, z)) RemoveFromCell(x, z, box, old.entry[cell]);
        cell = 0;
        for (int32_t x = r.x0; x <= r.x1; ++x)
            for (int32_t z = r.z0; z <= r.z1; ++z, ++cell) {
                if (!inRange(old, x, z)) {
                    r.entry[cell] = AddToCell(x, z, box, bounds);
                    continue;
                }
                // Neither loop shifts this box's entries in the cells it keeps, so the old ones
                // still hold. For old cells x 3..4, z 7..8, cell (4, 7) is at index 2.
                const uint32_t entry = old.entry[uint32_t((x - old.x0) * oldDepth + (z - old.z0))];
                pages_[entry / kPageSlots].Set(entry % kPageSlots, bounds);
                r.entry[cell] = entry;
            }
        r.inGrid = true;
        old = r;
        return;
    }
    if (old.large || r.large || !sameCells) {
        Remove(box);
        return Insert(box, bounds);
    }
    // The same cells: only the bounds change.
    if (old.Known()) {
        const uint32_t cells = uint32_t((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1));
        for (uint32_t cell = 0; cell < cells; ++cell)
            pages_[old.entry[cell] / kPageSlots].Set(old.entry[cell] % kPageSlots, bounds);
        return;
    }
    // A box in 5 to 32 cells has no stored entries, so each cell is searched.
    for (int32_t x = r.x0; x <= r.x1; ++x)
        for (int32_t z = r.z0; z <= r.z1; ++z) RewriteInCell(x, z, box, bounds);
}

// New entries go only into the first page, and a full one gets another page in front, so the pages
// behind the first stay full.
uint32_t CellGrid::AddToCell(int32_t x, int32_t z, uint32_t box, const Aabb& bounds) {
    uint32_t& head = HeadSlot(x, z);
    if (head == kNone || pages_[head].count == kPageSlots) {
        uint32_t n = freePage_;
        if (n != kNone) {
            freePage_ = pages_[n].next;
        } else {
            // Growing pages_ may move the pages, but head refers into flat_ or hashed_ and stays
            // valid.
            n = uint32_t(pages_.size());
            pages_.emplace_back();
        }
        pages_[n].next = head;
        pages_[n].count = 0;
        head = n;
    }
    Page& page = pages_[head];
    const uint32_t k = page.count++;
    page.box[k] = box;
    page.Set(k, bounds);
    // Slot 2 of page 3 is entry 26.
    return head * kPageSlots + k;
}

// The box must be in this cell, as the search stops only when it finds it.
void CellGrid::RemoveFromCell(int32_t x, int32_t z, uint32_t box, uint32_t entry) {
    uint32_t& head = HeadSlot(x, z);
    for (uint32_t n = head; entry == kNone; n = pages_[n].next)
        for (uint32_t k = 0; k < pages_[n].count; ++k)
            if (pages_[n].box[k] == box) entry = n * kPageSlots + k;
    // The cell's last entry (in its part-full first page) fills the gap.
    Page& first = pages_[head];
    const uint32_t last = head * kPageSlots + first.count - 1;
    if (entry != last) {
        const uint32_t moved = first.box[first.count - 1];
        pages_[entry / kPageSlots].Copy(entry % kPageSlots, first, first.count - 1);
        // Without this the shifted box would later write its bounds to the slot it left.
        Repoint(moved, last, entry);
    }
    // The next page, if there is one, is full, so it can become the first without breaking the
    // page rule. A hashed cell left empty keeps its slot with head kNone, so probes for other
    // cells still pass over it.
    if (--first.count == 0) {
        const uint32_t emptied = head;
        head = first.next;
        first.next = freePage_;
        freePage_ = emptied;
    }
}

void CellGrid::RewriteInCell(int32_t x, int32_t z, uint32_t box, const Aabb& bounds) {
    for (uint32_t n = HeadOf(x, z); n != kNone; n = pages_[n].next) {
        Page& page = pages_[n];
        for (uint32_t k = 0; k < page.count; ++k)
            if (page.box[k] == box) {
                page.Set(k, bounds);
                return;
            }
    }
}

// A page belongs to one cell, so at most one of the box's entries matches. Boxes over more than
// four cells store none.
void CellGrid::Repoint(uint32_t box, uint32_t from, uint32_t to) {
    Range& r = where_[box];
    if (!r.Known()) return;
    const uint32_t cells = uint32_t((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1));
    for (uint32_t cell = 0; cell < cells; ++cell)
        if (r.entry[cell] == from) {
            r.entry[cell] = to;
            return;
        }
}

}  // namespace dh
