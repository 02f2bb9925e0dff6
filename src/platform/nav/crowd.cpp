#include "platform/nav/crowd.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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
    order_.reserve(count);
}

float Crowd::Along(Vec2 p) const { return alongZ_ ? p.y : p.x; }
float Crowd::Across(Vec2 p) const { return alongZ_ ? p.x : p.y; }

void Crowd::ChooseSweepAxis() {
    if (members_.empty()) return;
    Vec2 lo = members_[0].position, hi = lo;
    for (const CrowdMember& m : members_) {
        lo = {std::min(lo.x, m.position.x), std::min(lo.y, m.position.y)};
        hi = {std::max(hi.x, m.position.x), std::max(hi.y, m.position.y)};
    }
    float along = alongZ_ ? hi.y - lo.y : hi.x - lo.x;
    float across = alongZ_ ? hi.x - lo.x : hi.y - lo.y;
    // Sweeping the wider spread meets fewer candidates; switch only for a clear gain.
    if (across > along * 1.25f) {
        alongZ_ = !alongZ_;
        order_.clear();
    }
}

void Crowd::SortForSweep() {
    const size_t n = members_.size();
    auto left = [this](uint32_t i) { return Along(members_[i].position) - members_[i].radius; };
    if (order_.size() != n) {
        order_.resize(n);
        std::iota(order_.begin(), order_.end(), 0u);
        std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
            return left(a) < left(b) || (left(a) == left(b) && a < b);
        });
        return;
    }
    // Insertion sort: the order from the previous step is nearly right, and ties stay put.
    for (size_t a = 1; a < n; ++a) {
        uint32_t item = order_[a];
        float key = left(item);
        size_t b = a;
        for (; b > 0 && left(order_[b - 1]) > key; --b) order_[b] = order_[b - 1];
        order_[b] = item;
    }
}

template <class Fn>
void Crowd::ForEachPairWithin(float range, Fn&& fn) {
    const size_t n = order_.size();
    for (size_t a = 0; a < n; ++a) {
        const uint32_t i = order_[a];
        const float right = Along(members_[i].position) + members_[i].radius + range;
        const float across = Across(members_[i].position);
        for (size_t b = a + 1; b < n; ++b) {
            const uint32_t j = order_[b];
            if (Along(members_[j].position) - members_[j].radius > right) break;
            float reach = members_[i].radius + members_[j].radius + range;
            if (std::fabs(Across(members_[j].position) - across) > reach) continue;
            fn(i, j);
        }
    }
}

void Crowd::Steer() {
    const size_t n = members_.size();
    ChooseSweepAxis();
    SortForSweep();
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
        SortForSweep();
        ForEachPairWithin(0, pushApart);
        for (size_t i = 0; i < members_.size(); ++i) {
            if (!moved_[i]) continue;
            members_[i].position = PushIntoClear(area, members_[i].position, members_[i].radius, 1);
            moved_[i] = 0;
        }
    }
}

}  // namespace dh::nav
