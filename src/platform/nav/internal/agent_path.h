#pragma once
// The corners an agent walks through to its goal, and how far along it is.

#include <vector>

#include "platform/math/vec.h"

namespace dh {
class NavArea;
}

namespace dh::nav {

class VisibilityGraph;

class AgentPath {
  public:
    // Allocates only when the graph is bigger than any this path has held.
    void Plan(VisibilityGraph& graph, Vec2 start, Vec2 goal);
    void Clear();
    // Keeps the way but ends it at `goal` instead: for a goal that moved a little and is in sight
    // of the last corner before the end.
    void MoveEnd(Vec2 goal);
    // The corner before the end, or `from` when the end is next.
    Vec2 BeforeEnd(Vec2 from) const {
        return corners_.size() > next_ + 1 ? corners_[corners_.size() - 2] : from;
    }
    bool empty() const { return corners_.empty(); }
    // False when the path stops short of an unreachable goal.
    bool reachesGoal() const { return reachesGoal_; }

    // Moves on past corners that are reached, or that can be skipped because the next one is in
    // plain sight from p.
    void Advance(const NavArea& area, Vec2 p, float radius);
    // The corner being walked to.
    Vec2 Target() const { return corners_[next_]; }
    Vec2 End() const { return corners_.back(); }
    // From p along the rest of the path.
    float Remaining(Vec2 p) const;
    // Along the path from the corner being walked to, to the end.
    float BeyondTarget() const { return after_[next_]; }

  private:
    std::vector<Vec2> corners_;
    std::vector<float> after_;  // path length from corner i to the end
    size_t next_ = 0;
    bool reachesGoal_ = false;
};

}  // namespace dh::nav
