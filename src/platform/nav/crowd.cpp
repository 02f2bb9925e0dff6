#include "platform/nav/crowd.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/disc_clearance.h"
#include "platform/nav/plane_geometry.h"

namespace dh::nav {
namespace {
// How far ahead a walker looks for others in its way.
constexpr float kLookAhead = 1.0f;
// Side room a walker wants when passing another.
constexpr float kPassingRoom = 0.1f;
// How strongly others ahead turn a walker.
constexpr float kAvoidGain = 1.5f;
// Discs this close count as touching when settling.
constexpr float kTouch = 0.1f;
}  // namespace

void Crowd::Reserve(size_t count) {
    members_.reserve(count);
    turn_.reserve(count);
    moved_.reserve(count);
    cellOf_.reserve(count);
    byCell_.reserve(count);
    cellStart_.reserve(4 * count + 66);
}

void Crowd::FillCells(float reach) {
    const size_t n = members_.size();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const CrowdMember& m : members_) {
        lo = {std::min(lo.x, m.position.x), std::min(lo.y, m.position.y)};
        hi = {std::max(hi.x, m.position.x), std::max(hi.y, m.position.y)};
    }
    // Cells no narrower than the reach, and no more of them than a few per member: a crowd spread
    // thin gets coarser cells.
    const float width = std::max(hi.x - lo.x, 0.0f), depth = std::max(hi.y - lo.y, 0.0f);
    const float maxCells = static_cast<float>(4 * n + 64);
    cell_ = std::max({reach, 1e-3f, std::sqrt(width * depth / maxCells), width / maxCells, depth / maxCells});
    origin_ = lo;
    columns_ = static_cast<uint32_t>(width / cell_) + 1;
    rows_ = static_cast<uint32_t>(depth / cell_) + 1;
    cellStart_.assign(size_t(columns_) * rows_ + 1, 0);
    cellOf_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = members_[i].position;
        uint32_t cx = std::min(columns_ - 1, static_cast<uint32_t>((p.x - lo.x) / cell_));
        uint32_t cz = std::min(rows_ - 1, static_cast<uint32_t>((p.y - lo.y) / cell_));
        cellOf_[i] = cz * columns_ + cx;
        ++cellStart_[cellOf_[i] + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    byCell_.resize(n);
    // Filled from the back, each cell's end moving down to its start, so each cell ends up in
    // index order; then cellStart_[c + 1] holds the start of cell c.
    for (size_t i = n; i-- > 0;) byCell_[--cellStart_[cellOf_[i] + 1]] = static_cast<uint32_t>(i);
    for (size_t c = 0; c + 1 < cellStart_.size(); ++c) cellStart_[c] = cellStart_[c + 1];
    cellStart_.back() = static_cast<uint32_t>(n);
}

template <class Fn>
void Crowd::ForEachPairWithin(float range, Fn&& fn) {
    const size_t n = members_.size();
    if (n < 2) return;
    float maxRadius = 0;
    for (const CrowdMember& m : members_) maxRadius = std::max(maxRadius, m.radius);
    FillCells(2 * maxRadius + range);
    for (uint32_t i = 0; i < n; ++i) {
        const CrowdMember& a = members_[i];
        const uint32_t cx = cellOf_[i] % columns_, cz = cellOf_[i] / columns_;
        for (uint32_t z = cz > 0 ? cz - 1 : 0; z <= std::min(cz + 1, rows_ - 1); ++z)
            for (uint32_t x = cx > 0 ? cx - 1 : 0; x <= std::min(cx + 1, columns_ - 1); ++x) {
                const uint32_t c = z * columns_ + x;
                for (uint32_t k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                    const uint32_t j = byCell_[k];
                    if (j <= i) continue;
                    const CrowdMember& b = members_[j];
                    float reach = a.radius + b.radius + range;
                    if (std::fabs(b.position.x - a.position.x) > reach || std::fabs(b.position.y - a.position.y) > reach)
                        continue;
                    fn(i, j);
                }
            }
    }
}

void Crowd::Steer() {
    const size_t n = members_.size();
    turn_.assign(n, Vec2{});

    // One member's view of another: is it in the way, and does touching it end the walk?
    auto look = [this](uint32_t self, uint32_t other) {
        CrowdMember& me = members_[self];
        const CrowdMember& them = members_[other];
        if (me.speed <= 0) return;
        Vec2 rel = them.position - me.position;
        float bodies = me.radius + them.radius;
        bool sameGoal = me.hasGoal && them.hasGoal && DistanceSquared(me.goal, them.goal) <= bodies * bodies;
        if (sameGoal && LengthSquared(rel) <= (bodies + kTouch) * (bodies + kTouch)) {
            // The goal is taken: by one standing there (or settled against those who do), or by one
            // nearer that is as good as on it. Standing here is as close as it gets.
            // "Nearer" is strict (ties go by order) so two walkers cannot hold each other back.
            bool nearer = them.remaining < me.remaining || (them.remaining == me.remaining && other < self);
            bool behindSettled = them.settledBefore && nearer && me.remaining <= them.remaining + bodies + kTouch;
            bool spotTaken = nearer && them.remaining <= bodies;
            if (behindSettled || spotTaken) {
                me.settled = true;
                return;
            }
        }
        // Walk into those standing at the shared goal (to settle there), around everyone else.
        if (sameGoal && them.settledBefore) return;
        float along = Dot(rel, me.heading);
        float reach = std::min(bodies + kLookAhead, me.toTarget + them.radius);
        if (along <= 0 || along >= reach) return;
        float side = Dot(rel, RightOf(me.heading));
        float width = bodies + kPassingRoom;
        if (std::fabs(side) >= width) return;
        float weight = (1 - along / reach) * (1 - std::fabs(side) / width);
        // Away from the side it is on; straight ahead, to the right.
        turn_[self] = turn_[self] + RightOf(me.heading) * (side > 0 ? -weight : weight);
    };
    ForEachPairWithin(kLookAhead, [&](uint32_t i, uint32_t j) {
        look(i, j);
        look(j, i);
    });

    for (size_t i = 0; i < n; ++i) {
        CrowdMember& m = members_[i];
        if (m.settled) m.speed = 0;
        if (m.speed <= 0 || LengthSquared(turn_[i]) == 0) continue;
        m.heading = Normalized(m.heading + turn_[i] * kAvoidGain, m.heading);
    }
}

void Crowd::Separate(const NavArea& area, int rounds) {
    moved_.assign(members_.size(), 0);
    auto pushApart = [this](uint32_t i, uint32_t j) {
        CrowdMember& a = members_[i];
        CrowdMember& b = members_[j];
        float bodies = a.radius + b.radius;
        Vec2 d = b.position - a.position;
        float d2 = LengthSquared(d);
        if (d2 >= bodies * bodies) return;
        float give = a.give + b.give;
        if (give <= 0) return;
        float dist = std::sqrt(d2);
        // Discs on the same spot part along x, the earlier one to the left: any fixed rule will do.
        Vec2 normal = dist > 1e-6f ? d * (1.0f / dist) : Vec2{1, 0};
        float overlap = bodies - dist;
        a.position = a.position - normal * (overlap * a.give / give);
        b.position = b.position + normal * (overlap * b.give / give);
        if (a.give > 0) moved_[i] = 1;
        if (b.give > 0) moved_[j] = 1;
    };
    for (int round = 0; round < rounds; ++round) {
        ForEachPairWithin(0, pushApart);
        for (size_t i = 0; i < members_.size(); ++i) {
            if (!moved_[i]) continue;
            members_[i].position = PushIntoClear(area, members_[i].position, members_[i].radius, 1);
            moved_[i] = 0;
        }
    }
}

}  // namespace dh::nav
