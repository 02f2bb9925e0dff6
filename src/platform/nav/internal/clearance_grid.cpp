#include "platform/nav/internal/clearance_grid.h"

#include <algorithm>
#include <cmath>

namespace dh::nav {
namespace {
// At most this many cells along the outline's longer side, and none smaller than this.
constexpr float kMaxCellsAcross = 96;
constexpr float kMinCell = 0.1f;
// Room for rounding in the exact tests and in the distances here: a fixed part and a part
// growing with the coordinates' size.
constexpr float kMargin = 0.01f;
constexpr float kMarginPerMetre = 1e-5f;
}  // namespace

void ClearanceGrid::Layout(const std::vector<Vec2>& outline) {
    outline_.clear();
    obstacles_.clear();
    columns_ = rows_ = 0;
    width_ = height_ = 0;
    if (outline.empty()) return;
    Vec2 lo = outline[0], hi = outline[0];
    for (Vec2 p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const float scale = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
    cell_ = std::max(std::max(hi.x - lo.x, hi.y - lo.y) / kMaxCellsAcross, kMinCell);
    inverseCell_ = 1 / cell_;
    loss_ = cell_ * 0.7072f + kMargin + kMarginPerMetre * scale;
    origin_ = lo;
    columns_ = static_cast<size_t>(std::ceil((hi.x - lo.x) * inverseCell_)) + 1;
    rows_ = static_cast<size_t>(std::ceil((hi.y - lo.y) * inverseCell_)) + 1;
    width_ = static_cast<float>(columns_);
    height_ = static_cast<float>(rows_);
    outline_.assign(columns_ * rows_, -1);
    obstacles_.assign(columns_ * rows_, 1e30f);
}

Vec2 ClearanceGrid::CellCenter(size_t cell) const {
    const size_t x = cell % columns_, y = cell / columns_;
    return {origin_.x + (static_cast<float>(x) + 0.5f) * cell_,
            origin_.y + (static_cast<float>(y) + 0.5f) * cell_};
}

}  // namespace dh::nav
