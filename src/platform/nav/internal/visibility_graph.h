#pragma once
// Shortest paths around the shapes of an area for agents of one radius. The corners of every
// shape, grown by the radius plus a margin, are the graph's nodes; nodes that see each other are
// linked. A query links its start and goal to the nodes they see and searches the graph.
// The routes from every node to the last goal asked for are kept, so agents heading for one goal
// (enemies closing in on the player) share the search and each pays only for the sight lines
// from where it stands. Building allocates; queries run in scratch sized at build time and
// allocate nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vec.h"

namespace dh {
class NavArea;
}

namespace dh::nav {

class VisibilityGraph {
  public:
    // Room beyond the agent radius at the corners, so routes do not graze the shapes.
    static constexpr float kCornerMargin = 0.1f;

    // The area must outlive the graph.
    VisibilityGraph(const NavArea& area, float radius);

    float radius() const { return radius_; }
    std::span<const Vec2> nodes() const { return nodes_; }
    // The most points FindPath can return.
    size_t maxPathLength() const { return nodes_.size() + 2; }

    // Replaces `out` with the corners from start to the goal, the goal last. When the goal cannot be
    // reached the result is false and the route ends as near to it as found: from the reachable
    // corner nearest to it (or the start), as far towards it as the agent can slide. Give `out` a capacity of
    // maxPathLength() to keep this allocation-free.
    bool FindPath(Vec2 start, Vec2 goal, std::vector<Vec2>& out);

  private:
    // The shortest routes between every two nodes, when built.
    void FindAllRoutes();
    // Routes from every node to `goal`: through the node that sees the goal nearest along them.
    void RouteTo(Vec2 goal);
    // The search from the start, for goals that no node leads to.
    bool SearchFromStart(Vec2 start, Vec2 goal, std::vector<Vec2>& out);
    // Where a disc starting at `from` and pressing towards `goal` comes to rest, walking straight.
    Vec2 SlideTowards(Vec2 from, Vec2 goal) const;
    void AddCornerNodes(Vec2 corner, Vec2 fromNormal, float turnRadians, float offset);
    bool Sees(size_t a, size_t b) const { return visible_[a * nodes_.size() + b] != 0; }

    const NavArea& area_;
    float radius_;
    std::vector<Vec2> nodes_;
    std::vector<uint8_t> visible_;  // nodes × nodes
    // Nodes × nodes: the shortest route's length from a to b and its first node after a (b
    // itself when a sees b, -1 when b cannot be reached).
    std::vector<float> between_;
    std::vector<int32_t> firstHop_;
    struct Exit {
        uint32_t node;
        float toGoal;
    };
    std::vector<Exit> exits_;  // the nodes that see the goal of the last query
    // Search scratch; the goal is the extra last entry.
    std::vector<float> cost_;
    std::vector<int32_t> parent_;  // -1: straight from the start
    std::vector<uint8_t> settled_;
    // Routes to the goal of the last query: path length from each node and the next node on the
    // way (-1: the goal itself).
    bool routed_ = false;
    Vec2 routedGoal_;
    std::vector<float> toGoal_;
    std::vector<int32_t> towardsGoal_;
};

}  // namespace dh::nav
