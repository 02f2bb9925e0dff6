#pragma once
// The agents of one step seen together: walkers turn aside from those in their way, arrivals at a
// shared goal settle against those already there, and overlapping discs are pushed apart. Pairs
// are found through a hashed grid of cells as wide as the farthest reach, so a member meets only
// those around it however far the crowd spreads. In a large crowd a walker turns aside from its
// kNearest nearest only (looking no farther than the next ring of cells where it stands packed)
// and is pushed against its kNearest most overlapping, so a step costs about the same per member
// however densely the crowd packs. Nothing allocates once the crowd has reached its size.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/bit_copy.h"
#include "platform/math/vec.h"
#include "platform/nav/internal/neighbour_grid.h"

namespace dh {
class NavArea;
}

namespace dh::nav {

struct CrowdMember {
    Vec2 position;
    float radius = 0;
    // Share of a push it takes: 0 holds its place (a switched-off agent), more yields more.
    float give = 1;
    // Walking: unit direction and speed it wants; speed 0 when not walking.
    Vec2 heading;
    float speed = 0;
    float toTarget = 0;  // distance to the corner it walks to
    bool hasGoal = false;
    Vec2 goal;
    float remaining = 0;         // path length left to the goal
    bool settledBefore = false;  // stood at its goal in the previous step
    bool settled = false;        // stands at its goal in this step
};

class Crowd {
  public:
    // The most others one member takes on to push apart from in a step (more may take it on):
    // the nearest, so a dense crowd still spreads while the cost per member stays bounded.
    static constexpr size_t kNearest = 8;
    // Up to this many members, pairs are met directly, from the member first in order: fewer
    // pairs than a grid costs to sort and walk. Only pairs that may matter are looked at: in
    // steering those with a walker, in separation those with a member moved since the last look.
    static constexpr size_t kSmallCrowd = 24;

    void Reserve(size_t count);
    void Clear() { members_.clear(); }
    void Add(const CrowdMember& member) { members_.push_back(member); }
    std::span<CrowdMember> members() { return members_; }

    // Turns walking members aside from members ahead of them (each passes on its own right when
    // head on) and settles walkers that touch one with the same goal who stands at it, or who is
    // nearer and within a body's width of it.
    void Steer();
    // Pushes overlapping discs apart in a few rounds, each followed by pushes back into the area.
    // A crowd larger than kSmallCrowd takes two rounds at most, over the partners found for the
    // first with room to spare.
    void Separate(const NavArea& area, int rounds);

  private:
    // What the pair loops read of a member, copied per grid slot at each build so that they
    // stream through memory in the grid's order, a column per field so that a run of slots is
    // filtered in one tight loop: in Steer `weight` is the speed, in FindPartners the give.
    struct NearSlots {
        std::vector<float> x, y, radius, weight;
    };

    // What Steer reads and writes of a walker, per grid slot, so that neighbours' data lie together.
    struct Walker {
        Vec2 position, heading, goal;
        Vec2 turn;  // summed avoidance
        float radius, speed, toTarget, remaining;
        uint32_t index;
        bool hasGoal, settledBefore, settled;
    };

    // Whether either of the pair may turn aside from or settle against the other (the cheap test
    // before the exact looks).
    static bool MayMatter(const CrowdMember& a, const CrowdMember& b);
    float MaxRadius() const;
    // Builds the grid of a large crowd and fills near_ in its order.
    template <class WeightOf>
    void FillGrid(NeighbourGrid& grid, float cell, WeightOf&& weightOf);
    // Each member's pairs to push apart: those it overlaps or comes within `margin` of, its
    // kNearest most overlapping at most.
    void FindPartners(float maxRadius, float margin);
    // The same for a small crowd, looking only at pairs with a member marked in `fresh_`: the
    // others are known not to overlap. Marks for the next look each member that kept only its
    // kNearest (the rest it overlaps may then stand unmoved), and returns how many pairs it found.
    size_t FindSmallPartners();
    // Marks in `fresh_` the members not known to stand where the last step left them, all of
    // them unless that step ended with no overlap.
    void MarkChangedSinceLastStep();

    std::vector<CrowdMember> members_;
    std::vector<Walker> walkers_;  // per grid slot, in Steer
    std::vector<uint8_t> moved_;   // per member, pushed in this round of separation
    // What a small crowd's pair search needs of a member, as bits: unchanged means the same bits.
    struct Footprint {
        uint32_t x, y, radius, give;
        bool operator==(const Footprint&) const = default;
    };
    static Footprint FootprintOf(const CrowdMember& m) {
        return {BitCopy<uint32_t>(m.position.x), BitCopy<uint32_t>(m.position.y), BitCopy<uint32_t>(m.radius),
                BitCopy<uint32_t>(m.give)};
    }
    // Per member of a small crowd: whether its pairs must be looked at again (it moved, or may
    // overlap one it did not keep), and where the members stood at the end of the last step if
    // none overlapped another then (else empty).
    std::vector<uint8_t> fresh_;
    std::vector<uint32_t> freshList_;
    // Members of a small crowd that walk, and per member its summed avoidance, in Steer.
    std::vector<uint32_t> walking_;
    std::vector<Vec2> turns_;
    std::vector<Footprint> restingFootprints_;
    // Per member, the others it is pushed against: kNearest slots each, and how many.
    std::vector<uint32_t> partners_;
    std::vector<uint8_t> partnerCount_;
    // One grid per cell size, so each keeps its order from step to step while the crowd stays in
    // its cells.
    NeighbourGrid steerGrid_, separationGrid_;
    NearSlots near_;
    std::vector<float> headingX_, headingY_;  // per grid slot, in Steer
};

}  // namespace dh::nav
