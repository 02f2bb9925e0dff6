// The crowd's grid must meet every pair of near points exactly once, however the points spread:
// packed, strung far across the floor so cells repeat onto each other, round far outliers, piled
// on one spot, or straddling the table's edges.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/nav/internal/neighbour_grid.h"

namespace dh::testing {
namespace {

struct GridCase {
    const char* what;
    std::vector<Vec2> points;
    float cell;
    int rings;
};

// Reproducible points in a square, without relying on a library's distributions.
std::vector<Vec2> Scatter(int count, Vec2 center, float half, uint32_t seed) {
    std::vector<Vec2> out;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    };
    for (int i = 0; i < count; ++i) {
        float x = next();
        out.push_back({center.x + half * x, center.y + half * next()});
    }
    return out;
}

TEST(NeighbourGrid, MeetsEveryNearPairOnce) {
    std::vector<GridCase> cases = {
        {"packed", Scatter(300, {0, 0}, 6, 1), 0.8f, 1},
        {"strung across a wide floor", Scatter(40, {0, 0}, 200, 2), 1.0f, 1},
        {"two rings round small cells", Scatter(200, {-3, 5}, 5, 3), 0.5f, 2},
        {"straddling the table's edges", Scatter(100, {0, 0}, 4.5f, 4), 1.0f, 1},
    };
    std::vector<Vec2> outliers = Scatter(100, {0, 0}, 5, 5);
    outliers.push_back({500, 500});
    outliers.push_back({503, 500});
    outliers.push_back({-1e9f, 3});
    cases.push_back({"far outliers", outliers, 1.0f, 1});
    cases.push_back({"piled on one spot", std::vector<Vec2>(50, Vec2{2.5f, -1}), 1.0f, 1});

    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.what);
        nav::NeighbourGrid grid;
        grid.Build(c.points.size(), c.cell, [&](size_t i) { return c.points[i]; });
        std::map<std::pair<uint32_t, uint32_t>, int> met;
        bool positionsRight = true;
        for (uint32_t i = 0; i < c.points.size(); ++i)
            grid.ForEachLaterNear(i, c.rings, [&](uint32_t j, Vec2 at) {
                positionsRight = positionsRight && at == c.points[j] && j != i;
                ++met[{std::min(i, j), std::max(i, j)}];
                return true;
            });
        EXPECT_TRUE(positionsRight);
        for (const auto& [pair, times] : met) EXPECT_EQ(times, 1) << pair.first << " and " << pair.second;
        // Points less than `rings` cells apart along both axes lie in cells that near.
        const float near = c.cell * static_cast<float>(c.rings);
        int missed = 0;
        for (uint32_t i = 0; i < c.points.size(); ++i)
            for (uint32_t j = i + 1; j < c.points.size(); ++j) {
                Vec2 d = c.points[j] - c.points[i];
                if (std::fabs(d.x) < near && std::fabs(d.y) < near && !met.count({i, j})) ++missed;
            }
        EXPECT_EQ(missed, 0);
    }
}

// Every visit of a whole walk, in order.
std::vector<std::tuple<uint32_t, uint32_t, Vec2>> Walk(const nav::NeighbourGrid& grid, size_t count) {
    std::vector<std::tuple<uint32_t, uint32_t, Vec2>> out;
    for (uint32_t i = 0; i < count; ++i)
        grid.ForEachLaterNear(i, 1, [&](uint32_t j, Vec2 at) {
            out.emplace_back(i, j, at);
            return true;
        });
    return out;
}

TEST(NeighbourGrid, RebuiltAfterMovesWalksAsAFreshOne) {
    // Rebuilding the same grid skips the sort when no point changed cell; it must still report
    // where the points are now, and sort again when one crossed into another cell, the cell width
    // changed, or the count did.
    struct Move {
        const char* what;
        Vec2 by;
        size_t count;
        float cell;
    };
    const Move moves[] = {
        {"nudged within their cells", {0.01f, -0.01f}, 60, 1},
        {"one crossed into the next cell", {0.9f, 0}, 60, 1},
        {"cells widened", {0, 0}, 60, 1.5f},
        {"fewer points", {0, 0}, 40, 1.5f},
    };
    std::vector<Vec2> points = Scatter(60, {0, 0}, 3, 6);
    for (Vec2& p : points) p = {std::floor(p.x) + 0.5f, std::floor(p.y) + 0.5f};  // mid-cell
    nav::NeighbourGrid reused;
    reused.Build(points.size(), 1, [&](size_t i) { return points[i]; });
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        points[7] = points[7] + m.by;
        for (Vec2& p : points) p = p + m.by * 0.1f;
        reused.Build(m.count, m.cell, [&](size_t i) { return points[i]; });
        nav::NeighbourGrid fresh;
        fresh.Build(m.count, m.cell, [&](size_t i) { return points[i]; });
        EXPECT_EQ(Walk(reused, m.count), Walk(fresh, m.count));
    }
}

TEST(NeighbourGrid, RunsOfTheNextSlotMatchAFreshWalk) {
    // Going through the slots in order, each walk's runs are derived from the one before's
    // whenever the two points share a cell; they must be those a walk of its own finds.
    struct RunCase {
        const char* what;
        std::vector<Vec2> points;
        int rings;  // 0: one ring round cells of three points or more, two round the others
    };
    const RunCase cases[] = {
        {"packed", Scatter(300, {0, 0}, 6, 7), 1},
        {"rings by how packed each cell is", Scatter(300, {0, 0}, 9, 10), 0},
        {"packed, two rings", Scatter(300, {0, 0}, 6, 8), 2},
        {"straddling the table's edges", Scatter(100, {0, 0}, 4.5f, 9), 1},
        {"piled on one spot", std::vector<Vec2>(30, Vec2{2.5f, -1}), 1},
        {"two piles a cell apart",
         [] {
             std::vector<Vec2> p(12, Vec2{0.5f, 0.5f});
             p.resize(24, Vec2{1.5f, 0.5f});
             return p;
         }(),
         1},
    };
    using Runs = std::vector<std::pair<uint32_t, uint32_t>>;
    auto asList = [](const nav::NeighbourGrid::Run* runs, size_t count) {
        Runs out;
        for (size_t r = 0; r < count; ++r) out.emplace_back(runs[r].first, runs[r].end);
        return out;
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        nav::NeighbourGrid grid;
        grid.Build(c.points.size(), 1, [&](size_t i) { return c.points[i]; });
        nav::NeighbourGrid::Run next[nav::NeighbourGrid::MaxRuns(nav::NeighbourGrid::kMaxRings)];
        nav::NeighbourGrid::Run fresh[nav::NeighbourGrid::MaxRuns(nav::NeighbourGrid::kMaxRings)];
        size_t nextCount = 0;
        for (uint32_t slot = 0; slot < c.points.size(); ++slot) {
            const int rings = c.rings > 0 ? c.rings : grid.EntryCountAt(slot) >= 3 ? 1 : 2;
            nextCount = grid.LaterRunsNearNext(slot, rings, next, nextCount);
            const size_t freshCount = grid.LaterRunsNear(grid.IndexAt(slot), rings, fresh);
            ASSERT_EQ(asList(next, nextCount), asList(fresh, freshCount)) << "slot " << slot;
        }
    }
}

TEST(NeighbourGrid, StopsWhenTheVisitSaysSo) {
    nav::NeighbourGrid grid;
    std::vector<Vec2> pile(20, Vec2{1, 1});
    grid.Build(pile.size(), 1, [&](size_t i) { return pile[i]; });
    int visits = 0;
    grid.ForEachLaterNear(0, 1, [&](uint32_t, Vec2) { return ++visits < 5; });
    EXPECT_EQ(visits, 5);
}

}  // namespace
}  // namespace dh::testing
