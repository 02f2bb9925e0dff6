#pragma once
// A coarse grid over an area's floor outline holding, for each cell, a distance that everything
// in the cell keeps at least from the outline and from every wall and obstacle, less a margin
// for rounding. A disc whose radius fits in that distance touches nothing, so the exact tests
// can be skipped for it: most agents stand in the open, and the exact walk over every shape is
// what holding them clear costs.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/math/vec.h"

namespace dh::nav {

class ClearanceGrid {
  public:
    // Covers the outline's bounds; a cell's distance starts as its distance into the outline
    // (nothing outside it). `inside` and `distanceToOutline` answer for one point. An empty
    // outline (the unbounded floor) leaves no grid.
    template <class Inside, class DistanceToOutline>
    void Reset(const std::vector<Vec2>& outline, Inside inside, DistanceToOutline distanceToOutline);
    // Lowers every cell to its distance from one more shape (`distance` for one point).
    template <class Distance>
    void Lower(Distance distance);

    // A distance from p that nothing of the area comes nearer than; negative off the grid.
    float Clearance(Vec2 p) const {
        const size_t cell = CellOf(p);
        return cell == kOff ? -1 : std::min(outline_[cell], obstacles_[cell]);
    }
    // The same for the outline alone, and for the walls and obstacles alone.
    float OutlineClearance(Vec2 p) const {
        const size_t cell = CellOf(p);
        return cell == kOff ? -1 : outline_[cell];
    }
    float ObstacleClearance(Vec2 p) const {
        const size_t cell = CellOf(p);
        return cell == kOff ? -1 : obstacles_[cell];
    }

  private:
    static constexpr size_t kOff = ~size_t{0};

    void Layout(const std::vector<Vec2>& outline);
    Vec2 CellCenter(size_t cell) const;
    size_t CellOf(Vec2 p) const {
        const float fx = (p.x - origin_.x) * inverseCell_, fy = (p.y - origin_.y) * inverseCell_;
        // Also off for a point that is not a number.
        if (!(fx >= 0 && fx < width_ && fy >= 0 && fy < height_)) return kOff;
        return static_cast<size_t>(static_cast<int>(fx)) +
               static_cast<size_t>(static_cast<int>(fy)) * columns_;
    }

    Vec2 origin_;
    float cell_ = 1, inverseCell_ = 1;
    float loss_ = 0;  // from a cell's centre to its corners, plus the rounding margin
    size_t columns_ = 0, rows_ = 0;
    float width_ = 0, height_ = 0;  // in cells
    std::vector<float> outline_;
    std::vector<float> obstacles_;
};

template <class Inside, class DistanceToOutline>
void ClearanceGrid::Reset(const std::vector<Vec2>& outline, Inside inside,
                          DistanceToOutline distanceToOutline) {
    Layout(outline);
    for (size_t i = 0; i < outline_.size(); ++i) {
        const Vec2 c = CellCenter(i);
        outline_[i] = inside(c) ? distanceToOutline(c) - loss_ : -1;
    }
}

template <class Distance>
void ClearanceGrid::Lower(Distance distance) {
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        const float d = distance(CellCenter(i)) - loss_;
        if (d < obstacles_[i]) obstacles_[i] = d;
    }
}

}  // namespace dh::nav
