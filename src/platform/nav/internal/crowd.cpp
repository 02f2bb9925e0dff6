#include "platform/nav/internal/crowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/math/bit_copy.h"
#include "platform/nav/disc_clearance.h"
#include "platform/nav/internal/plane_geometry.h"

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
// Room beyond the bodies, as a share of the widest radius, within which a large crowd finds the
// partners it keeps for all rounds of a step.
constexpr float kPartnerMargin = 0.2f;
constexpr int kLargeCrowdRounds = 2;
// Members in one steering cell (half the widest look wide) from which a large crowd counts it as
// packed: the ring of cells round it then holds a walker's nearest few several times over.
constexpr uint32_t kPackedCell = 3;

// Four floats at once, in the vector types GCC and Clang offer on every target: a run of slots is
// tested four at a time, each lane with the same arithmetic as one slot at a time would use.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int32_t __attribute__((vector_size(16)));
constexpr uint32_t kLanes = 4;

Lanes LoadLanes(const float* from) {
    Lanes v;
    std::memcpy(&v, from, sizeof v);
    return v;
}
Lanes Abs(Lanes v) {
    return BitCopy<Lanes>(BitCopy<LaneMask>(v) & 0x7fffffff);
}
// The lanes of slots first, first + 1, ... that lie before end.
LaneMask Before(uint32_t first, uint32_t end) {
    const LaneMask lane = {0, 1, 2, 3};
    return lane < static_cast<int32_t>(end - first);
}
// Appends to `out` the slot of each lane set in `hit`, in lane order.
void Append(LaneMask hit, uint32_t first, uint32_t* out, size_t& count) {
    uint64_t halves[2];
    std::memcpy(halves, &hit, sizeof halves);
    if ((halves[0] | halves[1]) == 0) return;
    for (uint32_t lane = 0; lane < kLanes; ++lane) {
        out[count] = first + lane;
        count += static_cast<uint32_t>(hit[lane]) & 1;
    }
}

// One member met, ranked by how much it matters (the smaller the key the more: a squared distance,
// or how deep an overlap is); ties go to the lower number.
struct Ranked {
    float key;
    uint32_t index;
    bool operator<(const Ranked& o) const { return key < o.key || (key == o.key && index < o.index); }
};

// Keeps in kept[0..held) the Crowd::kNearest smallest met so far, smallest first.
inline void KeepSmallest(Ranked (&kept)[Crowd::kNearest], size_t& held, Ranked p) {
    if (held == Crowd::kNearest && !(p < kept[held - 1])) return;
    size_t at = held < Crowd::kNearest ? held++ : held - 1;
    for (; at > 0 && p < kept[at - 1]; --at) kept[at] = kept[at - 1];
    kept[at] = p;
}

// Moves the kNearest slots nearest to (x, y) to the front of `slots`, nearest first (ties to the
// lower slot), and returns how many that is.
size_t KeepNearest(uint32_t* slots, size_t count, const float* xs, const float* ys, float x, float y) {
    Ranked kept[Crowd::kNearest];
    size_t held = 0;
    for (size_t f = 0; f < count; ++f) {
        const float dx = xs[slots[f]] - x, dy = ys[slots[f]] - y;
        KeepSmallest(kept, held, {dx * dx + dy * dy, slots[f]});
    }
    for (size_t k = 0; k < held; ++k) slots[k] = kept[k].index;
    return held;
}

// Calls visit(k, end) for each block of kLanes slots from k in the runs, in order, over at most
// kScanBudget slots in all; `end` closes the run the block is in (its last block may reach past).
template <class Visit>
void ScanRuns(const NeighbourGrid::Run* runs, size_t runCount, Visit&& visit) {
    size_t scanned = 0;
    for (size_t r = 0; r < runCount && scanned < kScanBudget; ++r) {
        const uint32_t first = runs[r].first;
        const uint32_t end =
            first + static_cast<uint32_t>(std::min<size_t>(runs[r].end - first, kScanBudget - scanned));
        scanned += end - first;
        for (uint32_t k = first; k < end; k += kLanes) visit(k, end);
    }
}

// The direction in which the pair (i, j) standing on one spot part, the same in every run (out of
// the way of the pushes, which seldom need it).
[[gnu::noinline]] Vec2 ApartOnOneSpot(uint32_t i, uint32_t j) {
    constexpr float kGoldenAngle = 2.39996323f;  // radians
    const float angle = kGoldenAngle * static_cast<float>((i + j) % 4096u);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Crowd::Reserve(size_t count) {
    members_.reserve(count);
    walkers_.reserve(count);
    moved_.reserve(count);
    fresh_.reserve(count);
    freshList_.reserve(count);
    walking_.reserve(count);
    turns_.reserve(count);
    restingFootprints_.reserve(count);
    partners_.reserve(count * kNearest);
    partnerCount_.reserve(count);
    steerGrid_.Reserve(count);
    separationGrid_.Reserve(count);
    for (std::vector<float>* column :
         {&near_.x, &near_.y, &near_.radius, &near_.weight, &headingX_, &headingY_})
        column->reserve(count + kLanes - 1);
}

float Crowd::MaxRadius() const {
    float widest = 0;
    for (const CrowdMember& m : members_) widest = std::max(widest, m.radius);
    return widest;
}

template <class WeightOf>
void Crowd::FillGrid(NeighbourGrid& grid, float cell, WeightOf&& weightOf) {
    const size_t n = members_.size();
    grid.Build(n, cell, [this](size_t i) { return members_[i].position; });
    // Room for a last load of four lanes from the last slot.
    for (std::vector<float>* column : {&near_.x, &near_.y, &near_.radius, &near_.weight})
        column->resize(n + kLanes - 1);
    for (uint32_t k = 0; k < n; ++k) {
        const CrowdMember& m = members_[grid.IndexAt(k)];
        near_.x[k] = m.position.x;
        near_.y[k] = m.position.y;
        near_.radius[k] = m.radius;
        near_.weight[k] = weightOf(m);
    }
}

bool Crowd::MayMatter(const CrowdMember& a, const CrowdMember& b) {
    // The test of the lanes in Steer, one pair at a time with the same sums.
    const float rx = b.position.x - a.position.x, ry = b.position.y - a.position.y;
    const float bodies = a.radius + b.radius;
    const float touch = bodies + kTouch, ahead = bodies + kLookAhead, width = bodies + kPassingRoom;
    if (rx * rx + ry * ry <= touch * touch) return true;
    const float alongA = rx * a.heading.x + ry * a.heading.y, sideA = rx * a.heading.y + ry * -a.heading.x;
    if (a.speed > 0 && alongA > 0 && alongA < ahead && std::fabs(sideA) < width) return true;
    const float bx = -rx, by = -ry;
    const float alongB = bx * b.heading.x + by * b.heading.y, sideB = bx * b.heading.y + by * -b.heading.x;
    return b.speed > 0 && alongB > 0 && alongB < ahead && std::fabs(sideB) < width;
}

void Crowd::Steer() {
    const uint32_t n = static_cast<uint32_t>(members_.size());

    // One member's view of another, given what the two share: is it in the way, and does touching
    // it end the walk?
    // Written for both records a member can be read from: its Walker copy in a large crowd, the
    // member itself in a small one (with its index and summed avoidance kept beside it).
    auto look = [](auto& me, uint32_t meIndex, Vec2& meTurn, const auto& them, uint32_t themIndex, Vec2 rel,
                   float bodies, bool sameGoal, bool touching) {
        if (me.speed <= 0) return;
        if (sameGoal && touching) {
            // The goal is taken: by one standing there (or settled against those who do), or by one
            // nearer that is as good as on it. Standing here is as close as it gets.
            // "Nearer" is strict (ties go by order) so two walkers cannot hold each other back.
            bool nearer =
                them.remaining < me.remaining || (them.remaining == me.remaining && themIndex < meIndex);
            bool behindSettled =
                them.settledBefore && nearer && me.remaining <= them.remaining + bodies + kTouch;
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
        meTurn = meTurn + RightOf(me.heading) * (side > 0 ? -weight : weight);
    };
    // Both views of a pair (not both standing): what they share is worked out once.
    auto lookBoth = [&look](auto& a, uint32_t ai, Vec2& aTurn, auto& b, uint32_t bi, Vec2& bTurn) {
        const float bodies = a.radius + b.radius;
        const bool sameGoal = a.hasGoal && b.hasGoal && DistanceSquared(a.goal, b.goal) <= bodies * bodies;
        const Vec2 rel = b.position - a.position;
        const bool touching = LengthSquared(rel) <= (bodies + kTouch) * (bodies + kTouch);
        look(a, ai, aTurn, b, bi, rel, bodies, sameGoal, touching);
        look(b, bi, bTurn, a, ai, a.position - b.position, bodies, sameGoal, touching);
    };
    auto lookBothWalkers = [&lookBoth](Walker& a, Walker& b) {
        lookBoth(a, a.index, a.turn, b, b.index, b.turn);
    };
    // Cells half as wide as the widest look, so two rings of them round a member's cell cover it;
    // each pair is met once, from whichever of the two the grid has first.
    const float maxRadius = MaxRadius();
    const bool small = n <= kSmallCrowd;
    if (small) {
        // Every pair once, in the members' order, but for pairs of two not walking: neither look
        // changes anything then. A pair is looked at under the same cheap test as in a large crowd.
        // The looks read and settle the members themselves: no copies to make.
        turns_.assign(n, Vec2{});
        walking_.clear();
        for (uint32_t k = 0; k < n; ++k)
            if (!(members_[k].speed <= 0)) walking_.push_back(k);
        size_t nextWalking = 0;  // first entry of walking_ after the member at hand
        for (uint32_t a = 0; a < n; ++a) {
            while (nextWalking < walking_.size() && walking_[nextWalking] <= a) ++nextWalking;
            CrowdMember& me = members_[a];
            auto visit = [&](uint32_t b) {
                if (MayMatter(me, members_[b])) lookBoth(me, a, turns_[a], members_[b], b, turns_[b]);
            };
            if (!(me.speed <= 0))
                for (uint32_t b = a + 1; b < n; ++b) visit(b);
            else
                for (size_t f = nextWalking; f < walking_.size(); ++f) visit(walking_[f]);
        }
        for (uint32_t i = 0; i < n; ++i) {
            CrowdMember& m = members_[i];
            if (m.settled) m.speed = 0;
            if (m.speed <= 0 || LengthSquared(turns_[i]) == 0) continue;
            m.heading = Normalized(m.heading + turns_[i] * kAvoidGain, m.heading);
        }
        return;
    }
    FillGrid(steerGrid_, (2 * maxRadius + kLookAhead) / 2, [](const CrowdMember& m) { return m.speed; });
    walkers_.resize(n);
    headingX_.resize(n + kLanes - 1);
    headingY_.resize(n + kLanes - 1);
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t i = steerGrid_.IndexAt(k);
        const CrowdMember& m = members_[i];
        walkers_[k] = {m.position, m.heading,   m.goal, {},        m.radius,        m.speed,
                       m.toTarget, m.remaining, i,      m.hasGoal, m.settledBefore, m.settled};
        headingX_[k] = m.heading.x;
        headingY_[k] = m.heading.y;
    }
    const float* xs = near_.x.data();
    const float* ys = near_.y.data();
    const float* radii = near_.radius.data();
    const float* speeds = near_.weight.data();
    const float* hxs = headingX_.data();
    const float* hys = headingY_.data();
    // Per member, the slots where a look can change anything, found by a cheap test free of
    // branches before the exact looks: touching (to settle), or either of the two walking with
    // the other in the lane ahead of it (the exact look's reach is never longer).
    uint32_t inReach[kScanBudget + kLanes];
    NeighbourGrid::Run runs[NeighbourGrid::MaxRuns(2)];
    // In the grid's order, so neighbouring members read neighbouring slots and members of one cell
    // share most of their runs.
    size_t runCount = 0;
    for (uint32_t slot = 0; slot < n; ++slot) {
        const float ax = xs[slot], ay = ys[slot], ar = radii[slot];
        const float ahx = hxs[slot], ahy = hys[slot];
        const LaneMask aWalks = speeds[slot] > 0 ? ~LaneMask{} : LaneMask{};
        // In a packed cell a walker's nearest few stand in the ring of cells round it, and it looks
        // no farther (those of one cell look alike, so each walks the runs of the one before).
        const int32_t rings = steerGrid_.EntryCountAt(slot) < kPackedCell ? 2 : 1;
        runCount = steerGrid_.LaterRunsNearNext(slot, rings, runs, runCount);
        size_t found = 0;
        ScanRuns(runs, runCount, [&](uint32_t k, uint32_t end) {
            const Lanes rx = LoadLanes(xs + k) - ax, ry = LoadLanes(ys + k) - ay;
            const Lanes bodies = ar + LoadLanes(radii + k);
            const Lanes touch = bodies + kTouch, ahead = bodies + kLookAhead, width = bodies + kPassingRoom;
            const LaneMask touching = rx * rx + ry * ry <= touch * touch;
            const Lanes alongA = rx * ahx + ry * ahy, sideA = rx * ahy + ry * -ahx;
            const LaneMask aSees = aWalks & (alongA > 0) & (alongA < ahead) & (Abs(sideA) < width);
            const Lanes bhx = LoadLanes(hxs + k), bhy = LoadLanes(hys + k);
            const Lanes bx = -rx, by = -ry;
            const Lanes alongB = bx * bhx + by * bhy, sideB = bx * bhy + by * -bhx;
            const LaneMask bSees =
                (LoadLanes(speeds + k) > 0) & (alongB > 0) & (alongB < ahead) & (Abs(sideB) < width);
            Append((touching | aSees | bSees) & Before(k, end), k, inReach, found);
        });
        found = std::min(found, kReachBudget);
        // In a large crowd pressed together, only the nearest few matter: the looks are kept to
        // them, so a member costs the same however many stand round it.
        if (found > kNearest) found = KeepNearest(inReach, found, xs, ys, ax, ay);
        for (size_t f = 0; f < found; ++f) lookBothWalkers(walkers_[slot], walkers_[inReach[f]]);
    }

    for (const Walker& w : walkers_) {
        CrowdMember& m = members_[w.index];
        m.settled = w.settled;
        if (m.settled) m.speed = 0;
        if (m.speed <= 0 || LengthSquared(w.turn) == 0) continue;
        m.heading = Normalized(m.heading + w.turn * kAvoidGain, m.heading);
    }
}

void Crowd::FindPartners(float maxRadius, float margin) {
    // Cells as wide as the widest pair of bodies and the margin, so the cells round a member's
    // cover all it can reach. A pair goes to whichever of the two the grid meets it from, which
    // keeps its kNearest most overlapping (ties to the lower index).
    const uint32_t n = static_cast<uint32_t>(members_.size());
    FillGrid(separationGrid_, 2 * maxRadius + margin, [](const CrowdMember& m) { return m.give; });
    partners_.resize(size_t(n) * kNearest);
    partnerCount_.resize(n);
    Ranked kept[kNearest];  // keyed by squared distance less squared bodies: the deeper, the smaller
    const float* xs = near_.x.data();
    const float* ys = near_.y.data();
    const float* radii = near_.radius.data();
    const float* gives = near_.weight.data();
    // Per member, the slots within reach of it (with one of the two yielding), found by a cheap
    // test free of branches before the ranking.
    uint32_t overlapping[kScanBudget + kLanes];
    NeighbourGrid::Run runs[NeighbourGrid::MaxRuns(1)];
    size_t runCount = 0;
    // In the grid's order, so neighbouring members read neighbouring slots (and members of one
    // cell share most of their runs); each member's pairs depend on nothing found for the others.
    for (uint32_t s = 0; s < n; ++s) {
        const uint32_t i = separationGrid_.IndexAt(s);
        const float ax = xs[s], ay = ys[s], ar = radii[s], ag = gives[s];
        runCount = separationGrid_.LaterRunsNearNext(s, 1, runs, runCount);
        size_t found = 0;
        ScanRuns(runs, runCount, [&](uint32_t k, uint32_t end) {
            const Lanes dx = LoadLanes(xs + k) - ax, dy = LoadLanes(ys + k) - ay;
            const Lanes reach = ar + margin + LoadLanes(radii + k);
            const LaneMask yields = ~(ag + LoadLanes(gives + k) <= 0);
            Append((dx * dx + dy * dy < reach * reach) & yields & Before(k, end), k, overlapping, found);
        });
        size_t count = 0;
        for (size_t f = 0; f < std::min(found, kReachBudget); ++f) {
            const uint32_t k = overlapping[f];
            const float dx = xs[k] - ax, dy = ys[k] - ay;
            const float bodies = ar + radii[k];
            KeepSmallest(kept, count, {dx * dx + dy * dy - bodies * bodies, separationGrid_.IndexAt(k)});
        }
        partnerCount_[i] = static_cast<uint8_t>(count);
        for (size_t k = 0; k < count; ++k) partners_[i * kNearest + k] = kept[k].index;
    }
}

size_t Crowd::FindSmallPartners() {
    // Pairs of two members that have not moved since the last look, and overlapped no other then
    // beyond those kept, do not overlap now: only pairs with a fresh member are looked at. Each
    // member's list is found whole, with the same sums as in a large crowd, so it is the same list.
    const uint32_t n = static_cast<uint32_t>(members_.size());
    partners_.resize(size_t(n) * kNearest);
    partnerCount_.resize(n);
    freshList_.clear();
    for (uint32_t i = 0; i < n; ++i)
        if (fresh_[i]) freshList_.push_back(i);
    Ranked kept[kNearest];  // keyed by squared distance less squared bodies: the deeper, the smaller
    size_t pairs = 0;
    size_t nextFresh = 0;  // first entry of freshList_ after the member at hand
    // Beyond the last fresh member, none is fresh or has a fresh one after it: no pairs.
    const uint32_t pastFresh = freshList_.empty() ? 0 : freshList_.back() + 1;
    std::fill(partnerCount_.begin() + pastFresh, partnerCount_.end(), uint8_t{0});
    for (uint32_t i = 0; i < pastFresh; ++i) {
        while (nextFresh < freshList_.size() && freshList_[nextFresh] <= i) ++nextFresh;
        const CrowdMember& a = members_[i];
        const bool aFresh = fresh_[i] != 0;
        size_t count = 0, found = 0;
        auto test = [&](uint32_t j) {
            const CrowdMember& b = members_[j];
            const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
            const float reach = a.radius + 0.0f + b.radius;
            if (!(dx * dx + dy * dy < reach * reach) || a.give + b.give <= 0) return;
            ++found;
            const float bodies = a.radius + b.radius;
            KeepSmallest(kept, count, {dx * dx + dy * dy - bodies * bodies, j});
        };
        if (aFresh)
            for (uint32_t j = i + 1; j < n; ++j) test(j);
        else
            for (size_t f = nextFresh; f < freshList_.size(); ++f) test(freshList_[f]);
        partnerCount_[i] = static_cast<uint8_t>(count);
        for (size_t k = 0; k < count; ++k) partners_[i * kNearest + k] = kept[k].index;
        pairs += count;
        // The pairs left out may stand as they are after this round's pushes.
        fresh_[i] = found > count;
    }
    return pairs;
}

void Crowd::MarkChangedSinceLastStep() {
    const uint32_t n = static_cast<uint32_t>(members_.size());
    fresh_.assign(n, 1);
    const size_t known = std::min<size_t>(n, restingFootprints_.size());
    for (size_t i = 0; i < known; ++i) {
        fresh_[i] = !(FootprintOf(members_[i]) == restingFootprints_[i]);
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
        // Discs on the same spot (a wave that appears at one point) part along a direction of
        // their own pair, turned by the golden angle from one pair to the next, so a pile spreads
        // over the floor rather than along a line.
        Vec2 normal = dist > 1e-6f ? d * (1.0f / dist) : ApartOnOneSpot(i, j);
        float overlap = bodies - dist;
        a.position = a.position - normal * (overlap * a.give / give);
        b.position = b.position + normal * (overlap * b.give / give);
        if (a.give > 0) moved_[i] = 1;
        if (b.give > 0) moved_[j] = 1;
        fresh_[i] = fresh_[j] = 1;
    };
    const float maxRadius = MaxRadius();
    // A small crowd finds its overlaps afresh each round (a push makes new ones, and finding costs
    // it little), looking again only at pairs with a member that moved. A large one finds its
    // partners once a step, with room to spare: an overlap that pushes make within the margin is
    // among them, and one beyond it is found in the next step.
    // It pushes over them in fewer rounds: in a crowd pressed together the later rounds only
    // pushed the same pairs back and forth, and the crowd packed no looser for them.
    const bool small = n <= kSmallCrowd;
    const float margin = small ? 0 : kPartnerMargin * maxRadius;
    if (!small) rounds = std::min(rounds, kLargeCrowdRounds);
    if (small)
        MarkChangedSinceLastStep();
    else
        fresh_.assign(n, 1);
    // Whether the last look found no pair: then no two members overlap as they stand.
    bool restful = false;
    for (int round = 0; round < rounds; ++round) {
        if (small)
            restful = FindSmallPartners() == 0;
        else if (round == 0)
            FindPartners(maxRadius, margin);
        for (uint32_t i = 0; i < n; ++i)
            for (size_t k = 0; k < partnerCount_[i]; ++k) pushApart(i, partners_[i * kNearest + k]);
        bool anyMoved = false;
        for (size_t i = 0; i < n; ++i) {
            if (!moved_[i]) continue;
            anyMoved = true;
            members_[i].position = PushIntoClear(area, members_[i].position, members_[i].radius, 1);
            moved_[i] = 0;
        }
        // A round that moved no one leaves the next the same partners, none of them overlapping.
        if (!anyMoved) break;
    }
    restingFootprints_.clear();
    if (restful)
        for (const CrowdMember& m : members_) restingFootprints_.push_back(FootprintOf(m));
}

}  // namespace dh::nav
