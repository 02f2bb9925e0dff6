#include "platform/nav/internal/agent_path.h"

#include <algorithm>

#include "platform/nav/disc_clearance.h"
#include "platform/nav/internal/plane_geometry.h"
#include "platform/nav/internal/visibility_graph.h"

namespace dh::nav {
namespace {
// A corner counts as reached this close, so braking at the turns is not needed.
constexpr float kCornerReach = 0.2f;
// Looking past the next corner costs a sight test; only worth it when near the corner.
constexpr float kSkipLookRange = 1.5f;
}  // namespace

void AgentPath::Plan(VisibilityGraph& graph, Vec2 start, Vec2 goal) {
    corners_.reserve(graph.maxPathLength());
    after_.reserve(graph.maxPathLength());
    reachesGoal_ = graph.FindPath(start, goal, corners_);
    after_.resize(corners_.size());
    float length = 0;
    for (size_t i = corners_.size(); i-- > 0;) {
        after_[i] = length;
        if (i > 0) length += Distance(corners_[i - 1], corners_[i]);
    }
    next_ = 0;
}

void AgentPath::MoveEnd(Vec2 goal) {
    const size_t n = corners_.size();
    const float delta =
        (n > 1 ? Distance(corners_[n - 2], goal) - Distance(corners_[n - 2], corners_[n - 1]) : 0);
    corners_[n - 1] = goal;
    for (size_t i = 0; i + 1 < n; ++i) after_[i] += delta;
}

void AgentPath::Clear() {
    corners_.clear();
    after_.clear();
    next_ = 0;
    reachesGoal_ = false;
}

void AgentPath::Advance(const NavArea& area, Vec2 p, float radius) {
    while (next_ + 1 < corners_.size()) {
        float d2 = DistanceSquared(p, corners_[next_]);
        bool reached = d2 <= kCornerReach * kCornerReach;
        if (!reached &&
            (d2 > kSkipLookRange * kSkipLookRange || !SweepClear(area, p, corners_[next_ + 1], radius)))
            break;
        ++next_;
    }
}

float AgentPath::Remaining(Vec2 p) const {
    if (corners_.empty()) return 0;
    return Distance(p, corners_[next_]) + after_[next_];
}

}  // namespace dh::nav
