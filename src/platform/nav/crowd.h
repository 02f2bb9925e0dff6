#pragma once
// The agents of one step seen together: walkers turn aside from those in their way, arrivals at a
// shared goal settle against those already there, and overlapping discs are pushed apart. Pairs are
// found through a grid of cells as wide as the farthest reach, so a member meets only those in the
// cells around it however crowded the floor; nothing allocates once the crowd has reached its size.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vec.h"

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
    float remaining = 0;        // path length left to the goal
    bool settledBefore = false; // stood at its goal in the previous step
    bool settled = false;       // stands at its goal in this step
};

class Crowd {
public:
    void Reserve(size_t count);
    void Clear() { members_.clear(); }
    void Add(const CrowdMember& member) { members_.push_back(member); }
    std::span<CrowdMember> members() { return members_; }

    // Turns walking members aside from members ahead of them (each passes on its own right when
    // head on) and settles walkers that touch one with the same goal who stands at it, or who is
    // nearer and within a body's width of it.
    void Steer();
    // Pushes overlapping discs apart in a few rounds, each followed by pushes back into the area.
    void Separate(const NavArea& area, int rounds);

private:
    // Sorts the members into cells at least `reach` wide over the ground they cover.
    void FillCells(float reach);
    // fn(i, j), i < j, for every pair whose discs, each grown by `range`/2, may touch; by i, then
    // by cell, then by j.
    template <class Fn>
    void ForEachPairWithin(float range, Fn&& fn);

    std::vector<CrowdMember> members_;
    std::vector<Vec2> turn_;         // per member, summed avoidance
    std::vector<uint8_t> moved_;     // per member, pushed in this round of separation
    std::vector<uint32_t> cellOf_;   // per member
    std::vector<uint32_t> byCell_;   // members by cell, in index order within each
    std::vector<uint32_t> cellStart_;
    Vec2 origin_;
    float cell_ = 1;
    uint32_t columns_ = 1, rows_ = 1;
};

}  // namespace dh::nav
