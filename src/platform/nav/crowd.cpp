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
// A member stops looking once it has met this many others within reach, or looked over this
// many in the cells round it. A crowd spread on the floor never has so many that near; in one
// piled on a spot, the next few are as good as any.
constexpr size_t kReachBudget = 32;
constexpr size_t kScanBudget = 256;

// Counts what one member has looked at against the budgets.
struct LookBudget {
    size_t scanned = 0, reached = 0;
    bool Scan() { return ++scanned <= kScanBudget; }
    bool Reach() { return ++reached < kReachBudget; }
};
}  // namespace

void Crowd::Reserve(size_t count) {
    members_.reserve(count);
    walkers_.reserve(count);
    moved_.reserve(count);
    partners_.reserve(count * kNearest);
    partnerCount_.reserve(count);
    grid_.Reserve(count);
    near_.reserve(count);
}

float Crowd::MaxRadius() const {
    float widest = 0;
    for (const CrowdMember& m : members_) widest = std::max(widest, m.radius);
    return widest;
}

template <class WeightOf>
void Crowd::FillGrid(float cell, WeightOf&& weightOf) {
    const size_t n = members_.size();
    grid_.Build(n, cell, [this](size_t i) { return members_[i].position; });
    near_.resize(n);
    for (uint32_t k = 0; k < n; ++k) {
        const CrowdMember& m = members_[grid_.IndexAt(k)];
        near_[k] = {m.position, m.radius, weightOf(m)};
    }
}

void Crowd::Steer() {
    const uint32_t n = static_cast<uint32_t>(members_.size());

    // One member's view of another: is it in the way, and does touching it end the walk?
    auto look = [](Walker& me, const Walker& them) {
        if (me.speed <= 0) return;
        Vec2 rel = them.position - me.position;
        float bodies = me.radius + them.radius;
        bool sameGoal = me.hasGoal && them.hasGoal && DistanceSquared(me.goal, them.goal) <= bodies * bodies;
        if (sameGoal && LengthSquared(rel) <= (bodies + kTouch) * (bodies + kTouch)) {
            // The goal is taken: by one standing there (or settled against those who do), or by one
            // nearer that is as good as on it. Standing here is as close as it gets.
            // "Nearer" is strict (ties go by order) so two walkers cannot hold each other back.
            bool nearer = them.remaining < me.remaining || (them.remaining == me.remaining && them.index < me.index);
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
        me.turn = me.turn + RightOf(me.heading) * (side > 0 ? -weight : weight);
    };
    // Cells half as wide as the widest look, so two rings of them round a member's cell cover it;
    // each pair is met once, from whichever of the two the grid has first.
    const float maxRadius = MaxRadius();
    FillGrid((2 * maxRadius + kLookAhead) / 2, [](const CrowdMember& m) { return m.speed; });
    walkers_.resize(n);
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t i = grid_.IndexAt(k);
        const CrowdMember& m = members_[i];
        walkers_[k] = {m.position, m.heading, m.goal, {}, m.radius, m.speed, m.toTarget, m.remaining,
                       i, m.hasGoal, m.settledBefore, m.settled};
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t slot = grid_.SlotOf(i);
        const Near a = near_[slot];
        const bool still = a.weight <= 0;
        LookBudget budget;
        grid_.ForEachLaterSlotNear(i, 2, [&](uint32_t k) {
            if (!budget.Scan()) return false;
            const Near& b = near_[k];
            if (still && b.weight <= 0) return true;
            const float reach = a.radius + b.radius + kLookAhead;
            if (std::fabs(b.position.x - a.position.x) > reach || std::fabs(b.position.y - a.position.y) > reach)
                return true;
            look(walkers_[slot], walkers_[k]);
            look(walkers_[k], walkers_[slot]);
            return budget.Reach();
        });
    }

    for (const Walker& w : walkers_) {
        CrowdMember& m = members_[w.index];
        m.settled = w.settled;
        if (m.settled) m.speed = 0;
        if (m.speed <= 0 || LengthSquared(w.turn) == 0) continue;
        m.heading = Normalized(m.heading + w.turn * kAvoidGain, m.heading);
    }
}

void Crowd::FindPartners(float maxRadius) {
    // Cells as wide as the widest pair of bodies, so the cells round a member's cover all it can
    // touch. A pair goes to whichever of the two the grid meets it from, which keeps its kNearest
    // most overlapping (ties to the lower index).
    const uint32_t n = static_cast<uint32_t>(members_.size());
    FillGrid(2 * maxRadius, [](const CrowdMember& m) { return m.give; });
    partners_.resize(size_t(n) * kNearest);
    partnerCount_.resize(n);
    struct Partner {
        float depth;  // squared distance less squared bodies: the more negative, the deeper
        uint32_t index;
        bool operator<(const Partner& o) const { return depth < o.depth || (depth == o.depth && index < o.index); }
    };
    Partner kept[kNearest];
    // In the grid's order, so neighbouring members read neighbouring slots; each member's pairs
    // depend on nothing found for the others.
    for (uint32_t s = 0; s < n; ++s) {
        const uint32_t i = grid_.IndexAt(s);
        const Near a = near_[s];
        size_t count = 0;
        LookBudget budget;
        grid_.ForEachLaterSlotNear(i, 1, [&](uint32_t k) {
            if (!budget.Scan()) return false;
            const Near& b = near_[k];
            const float d2 = DistanceSquared(b.position, a.position);
            const float bodies = a.radius + b.radius;
            if (!(d2 < bodies * bodies) || a.weight + b.weight <= 0) return true;
            const Partner p{d2 - bodies * bodies, grid_.IndexAt(k)};
            if (count < kNearest || p < kept[kNearest - 1]) {
                size_t slot = count < kNearest ? count++ : kNearest - 1;
                for (; slot > 0 && p < kept[slot - 1]; --slot) kept[slot] = kept[slot - 1];
                kept[slot] = p;
            }
            return budget.Reach();
        });
        partnerCount_[i] = static_cast<uint8_t>(count);
        for (size_t k = 0; k < count; ++k) partners_[i * kNearest + k] = kept[k].index;
    }
}

void Crowd::Separate(const NavArea& area, int rounds) {
    const uint32_t n = static_cast<uint32_t>(members_.size());
    moved_.assign(n, 0);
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
        // Discs on the same spot part along x, the one that took the pair on to the left: any
        // fixed rule will do.
        Vec2 normal = dist > 1e-6f ? d * (1.0f / dist) : Vec2{1, 0};
        float overlap = bodies - dist;
        a.position = a.position - normal * (overlap * a.give / give);
        b.position = b.position + normal * (overlap * b.give / give);
        if (a.give > 0) moved_[i] = 1;
        if (b.give > 0) moved_[j] = 1;
    };
    const float maxRadius = MaxRadius();
    for (int round = 0; round < rounds; ++round) {
        // Found again each round: in a crowd pressed together, a push makes new overlaps.
        FindPartners(maxRadius);
        for (uint32_t i = 0; i < n; ++i)
            for (size_t k = 0; k < partnerCount_[i]; ++k) pushApart(i, partners_[i * kNearest + k]);
        for (size_t i = 0; i < n; ++i) {
            if (!moved_[i]) continue;
            members_[i].position = PushIntoClear(area, members_[i].position, members_[i].radius, 1);
            moved_[i] = 0;
        }
    }
}

}  // namespace dh::nav
