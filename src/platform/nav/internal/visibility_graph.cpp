#include "platform/nav/internal/visibility_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/nav/disc_clearance.h"
#include "platform/nav/internal/plane_geometry.h"
#include "platform/nav/nav_area.h"

namespace dh::nav {
namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kArcStep = kPi / 4;  // corners are rounded by polygons of at most 45° per side
}  // namespace

VisibilityGraph::VisibilityGraph(const NavArea& area, float radius) : area_(area), radius_(radius) {
    const float offset = radius + kCornerMargin;
    for (const NavCircle& c : area.circles()) AddCornerNodes(c.center, {1, 0}, 2 * kPi, c.radius + offset);
    for (const NavBox& box : area.boxes()) {
        // Counter-clockwise corners; the outward normal turns a quarter at each.
        const Vec2 local[4] = {{-box.half.x, -box.half.y},
                               {box.half.x, -box.half.y},
                               {box.half.x, box.half.y},
                               {-box.half.x, box.half.y}};
        for (int i = 0; i < 4; ++i) {
            Vec2 corner = box.ToWorld(local[i]);
            Vec2 edgeIn = corner - box.ToWorld(local[(i + 3) % 4]);
            AddCornerNodes(corner, RightOf(Normalized(edgeIn)), kPi / 2, offset);
        }
    }
    for (const NavWall& wall : area.walls()) {
        Vec2 d = Normalized(wall.to - wall.from);
        AddCornerNodes(wall.to, RightOf(d), kPi, offset);
        AddCornerNodes(wall.from, LeftOf(d), kPi, offset);
    }
    // Reflex corners of the outline reach into the floor; paths bend around them.
    const auto& outline = area.outline();
    for (size_t i = 0, n = outline.size(); i < n && !area.convex(); ++i) {
        Vec2 prev = outline[(i + n - 1) % n], v = outline[i], next = outline[(i + 1) % n];
        Vec2 dIn = Normalized(v - prev), dOut = Normalized(next - v);
        float turn = std::atan2(Cross(dIn, dOut), Dot(dIn, dOut));
        if (turn < 0) AddCornerNodes(v, LeftOf(dIn), turn, offset);
    }

    const size_t n = nodes_.size();
    visible_.assign(n * n, 0);
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) {
            uint8_t sees = SweepClear(area, nodes_[a], nodes_[b], radius) ? 1 : 0;
            visible_[a * n + b] = visible_[b * n + a] = sees;
        }
    }
    FindAllRoutes();
    cost_.assign(n + 1, 0);
    parent_.assign(n + 1, -1);
    settled_.assign(n + 1, 0);
    toGoal_.assign(n, kInfinity);
    towardsGoal_.assign(n, -1);
    exits_.reserve(n);
}

void VisibilityGraph::AddCornerNodes(Vec2 corner, Vec2 fromNormal, float turnRadians, float offset) {
    // A polygon around the grown corner's arc: its sides touch the arc, its vertices are the nodes.
    int sides = std::max(1, static_cast<int>(std::ceil(std::fabs(turnRadians) / kArcStep - 1e-4f)));
    float step = turnRadians / static_cast<float>(sides);
    float reach = offset / std::cos(std::fabs(step) * 0.5f);
    for (int i = 0; i < sides; ++i) {
        Vec2 node = corner + Rotate(fromNormal, (static_cast<float>(i) + 0.5f) * step) * reach;
        // Nodes that sit in another shape or outside the floor are of no use.
        if (DiscClear(area_, node, radius_)) nodes_.push_back(node);
    }
}

bool VisibilityGraph::FindPath(Vec2 start, Vec2 goal, std::vector<Vec2>& out) {
    out.clear();
    if (SweepClear(area_, start, goal, radius_)) {
        out.push_back(goal);
        return true;
    }
    if (!routed_ || !(routedGoal_ == goal)) RouteTo(goal);
    // The best first corner in sight of the start; ties go to the lower index.
    int32_t first = -1;
    float best = kInfinity;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (!(toGoal_[i] < kInfinity)) continue;
        float c = Distance(start, nodes_[i]) + toGoal_[i];
        if (c < best && SweepClear(area_, start, nodes_[i], radius_))
            best = c, first = static_cast<int32_t>(i);
    }
    if (first < 0) return SearchFromStart(start, goal, out);
    for (int32_t i = first; i >= 0; i = towardsGoal_[static_cast<size_t>(i)])
        out.push_back(nodes_[static_cast<size_t>(i)]);
    out.push_back(goal);
    return true;
}

void VisibilityGraph::FindAllRoutes() {
    // Floyd-Warshall over the sight lines: graphs are small, and it runs once per graph.
    const size_t n = nodes_.size();
    between_.assign(n * n, kInfinity);
    firstHop_.assign(n * n, -1);
    for (size_t a = 0; a < n; ++a) {
        between_[a * n + a] = 0;
        firstHop_[a * n + a] = static_cast<int32_t>(a);
        for (size_t b = 0; b < n; ++b) {
            if (a == b || !Sees(a, b)) continue;
            between_[a * n + b] = Distance(nodes_[a], nodes_[b]);
            firstHop_[a * n + b] = static_cast<int32_t>(b);
        }
    }
    for (size_t via = 0; via < n; ++via)
        for (size_t a = 0; a < n; ++a) {
            const float toVia = between_[a * n + via];
            if (!(toVia < kInfinity)) continue;
            for (size_t b = 0; b < n; ++b) {
                const float c = toVia + between_[via * n + b];
                if (c < between_[a * n + b]) {
                    between_[a * n + b] = c;
                    firstHop_[a * n + b] = firstHop_[a * n + via];
                }
            }
        }
}

void VisibilityGraph::RouteTo(Vec2 goal) {
    // The way from a node to the goal leaves the graph at a node that sees the goal: the nearest
    // such way over the routes between nodes, with ties to the lower index.
    const size_t n = nodes_.size();
    exits_.clear();
    for (size_t j = 0; j < n; ++j)
        if (SweepClear(area_, nodes_[j], goal, radius_))
            exits_.push_back({static_cast<uint32_t>(j), Distance(nodes_[j], goal)});
    for (size_t i = 0; i < n; ++i) {
        float best = kInfinity;
        int32_t towards = -1;
        const float* from = between_.data() + i * n;
        for (const Exit& exit : exits_) {
            const float c = from[exit.node] + exit.toGoal;
            if (c < best) best = c, towards = static_cast<int32_t>(exit.node);
        }
        toGoal_[i] = best;
        towardsGoal_[i] = towards < 0 || static_cast<size_t>(towards) == i
                              ? -1
                              : firstHop_[i * n + static_cast<size_t>(towards)];
    }
    routed_ = true;
    routedGoal_ = goal;
}

bool VisibilityGraph::SearchFromStart(Vec2 start, Vec2 goal, std::vector<Vec2>& out) {
    const size_t n = nodes_.size();
    const size_t goalIndex = n;
    for (size_t i = 0; i < n; ++i) {
        cost_[i] = SweepClear(area_, start, nodes_[i], radius_) ? Distance(start, nodes_[i]) : kInfinity;
        parent_[i] = -1;
        settled_[i] = 0;
    }
    cost_[goalIndex] = kInfinity;
    settled_[goalIndex] = 0;

    // Dijkstra with a linear scan: graphs are small, and ties go to the lower index.
    for (;;) {
        size_t u = goalIndex + 1;
        float best = kInfinity;
        for (size_t i = 0; i <= goalIndex; ++i)
            if (!settled_[i] && cost_[i] < best) best = cost_[i], u = i;
        if (u > goalIndex) break;
        settled_[u] = 1;
        if (u == goalIndex) break;
        for (size_t v = 0; v < n; ++v) {
            if (settled_[v] || !Sees(u, v)) continue;
            float c = cost_[u] + Distance(nodes_[u], nodes_[v]);
            if (c < cost_[v]) cost_[v] = c, parent_[v] = static_cast<int32_t>(u);
        }
        float toGoal = cost_[u] + Distance(nodes_[u], goal);
        if (toGoal < cost_[goalIndex] && SweepClear(area_, nodes_[u], goal, radius_))
            cost_[goalIndex] = toGoal, parent_[goalIndex] = static_cast<int32_t>(u);
    }

    bool reached = settled_[goalIndex] != 0;
    int32_t last = static_cast<int32_t>(goalIndex);
    if (!reached) {
        // As close as the floor allows: the reachable node nearest the goal, if nearer than the start.
        last = -1;
        float nearest = DistanceSquared(start, goal);
        for (size_t i = 0; i < n; ++i) {
            float d2 = DistanceSquared(nodes_[i], goal);
            if (settled_[i] && d2 < nearest) nearest = d2, last = static_cast<int32_t>(i);
        }
    }
    size_t count = 0;
    for (int32_t i = last; i >= 0; i = parent_[static_cast<size_t>(i)]) ++count;
    out.resize(count);
    size_t slot = count;
    for (int32_t i = last; i >= 0; i = parent_[static_cast<size_t>(i)])
        out[--slot] = static_cast<size_t>(i) == goalIndex ? goal : nodes_[static_cast<size_t>(i)];
    if (!reached) {
        Vec2 from = out.empty() ? start : out.back();
        Vec2 closer = SlideTowards(from, goal);
        if (out.empty() || DistanceSquared(closer, from) > 1e-6f) out.push_back(closer);
    }
    return reached;
}

Vec2 VisibilityGraph::SlideTowards(Vec2 from, Vec2 goal) const {
    constexpr float kStep = 0.2f;
    constexpr int kMaxSteps = 64;
    Vec2 p = from;
    float left = Distance(p, goal);
    for (int i = 0; i < kMaxSteps && left > 1e-3f; ++i) {
        Vec2 next = p + Normalized(goal - p) * std::min(kStep, left);
        next = PushIntoClear(area_, next, radius_ + kClearSlack, 2);
        float nextLeft = Distance(next, goal);
        // Stuck against something, or slid round a corner out of a straight walk from `from`.
        if (nextLeft > left - 1e-3f || !SweepClear(area_, from, next, radius_)) break;
        p = next;
        left = nextLeft;
    }
    return p;
}

}  // namespace dh::nav
