// The grid must report exactly the overlapping pairs, each once, however the boxes lie: in the
// flat cells, beyond them in hashed cells, many to a cell, too large for cells, and as they move
// within their cells, across cells, out of the flat area and back, or leave and come back.

#include "platform/physics/internal/cell_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <vector>

namespace dh::testing {
namespace {

using Rng = std::mt19937;

float Uniform(Rng& rng, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}
Aabb BoxAt(Vec3 centre, Vec3 half) {
    return {centre - half, centre + half};
}

struct Layout {
    const char* name;
    std::function<Aabb(Rng&, int)> place;  // the i-th box's first place
    std::function<Aabb(Rng&, const Aabb&)> move;
};

Aabb Small(Rng& rng, Vec3 centre) {
    return BoxAt(centre, {Uniform(rng, 0.1f, 1), Uniform(rng, 0.1f, 1), Uniform(rng, 0.1f, 1)});
}
Aabb Nudged(Rng& rng, const Aabb& b) {
    Vec3 d{Uniform(rng, -0.2f, 0.2f), Uniform(rng, -0.2f, 0.2f), Uniform(rng, -0.2f, 0.2f)};
    return {b.min + d, b.max + d};
}

const Layout kLayouts[] = {
    {"one arena",
     [](Rng& r, int) {
         return Small(r, {Uniform(r, 0, 20), Uniform(r, 0, 2), Uniform(r, 0, 20)});
     },
     [](Rng& r, const Aabb& b) {
         return r() % 4 ? Nudged(r, b) : Small(r, {Uniform(r, 0, 20), Uniform(r, 0, 2), Uniform(r, 0, 20)});
     }},
    // Most boxes in one cluster and a few far away: the far ones live in hashed cells, and boxes
    // jump between the two.
    {"two far clusters",
     [](Rng& r, int i) {
         float x = i % 8 == 0 ? 9000 : 0;
         return Small(r, {x + Uniform(r, 0, 10), 0, Uniform(r, 0, 10)});
     },
     [](Rng& r, const Aabb& b) {
         if (r() % 3) return Nudged(r, b);
         float x = r() % 2 ? 9000 : 0;
         return Small(r, {x + Uniform(r, 0, 10), 0, Uniform(r, -10, 10)});
     }},
    {"a long street",
     [](Rng& r, int) {
         return Small(r, {Uniform(r, 0, 3000), 0, Uniform(r, 0, 3)});
     },
     [](Rng& r, const Aabb& b) {
         return r() % 2 ? Nudged(r, b) : Small(r, {Uniform(r, 0, 3000), 0, Uniform(r, 0, 3)});
     }},
    // Dozens to a cell: a cell's boxes span several pages.
    {"a crowd",
     [](Rng& r, int) {
         return Small(r, {Uniform(r, 0, 3), Uniform(r, 0, 1), Uniform(r, 0, 3)});
     },
     [](Rng& r, const Aabb& b) { return Nudged(r, b); }},
    // Walls too large for cells among small boxes; walls move too.
    {"walls",
     [](Rng& r, int i) {
         if (i % 10 == 0) return BoxAt({Uniform(r, 0, 20), 1, Uniform(r, 0, 20)}, {15, 1, 0.3f});
         return Small(r, {Uniform(r, 0, 20), Uniform(r, 0, 2), Uniform(r, 0, 20)});
     },
     [](Rng& r, const Aabb& b) {
         if (b.max.x - b.min.x > 20 && r() % 2)
             return BoxAt({Uniform(r, 0, 20), 1, Uniform(r, 0, 20)}, {1, 1, 15});
         return Nudged(r, b);
     }},
};

TEST(CellGrid, ReportsEveryOverlapOnceWhereverTheBoxesAre) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Rng rng(5);
        const int n = 200;
        std::vector<Aabb> bounds;
        for (int i = 0; i < n; ++i) bounds.push_back(layout.place(rng, i));
        std::vector<bool> in(n, true);
        CellGrid grid;
        grid.Reserve(n);
        grid.Rebuild(n, bounds);
        for (uint32_t i = 0; i < n; ++i) grid.Insert(i, bounds[size_t(i)]);

        for (int round = 0; round < 30; ++round) {
            if (round == 15) {
                // Made afresh for the boxes where they are now, as the physics step does.
                std::vector<Aabb> placed;
                for (uint32_t i = 0; i < n; ++i)
                    if (in[i]) placed.push_back(bounds[i]);
                grid.Rebuild(n, placed);
                for (uint32_t i = 0; i < n; ++i)
                    if (in[i]) grid.Insert(i, bounds[i]);
            }
            for (int k = 0; k < 40; ++k) {
                const uint32_t i = uint32_t(rng() % n);
                if (k % 8 == 0) {
                    in[i] = !in[i];
                    if (in[i])
                        grid.Insert(i, bounds[i]);
                    else
                        grid.Remove(i);
                    continue;
                }
                bounds[i] = layout.move(rng, bounds[i]);
                if (in[i]) grid.Place(i, bounds[i]);
            }
            size_t inGrid = 0;
            for (uint32_t i = 0; i < n; ++i) {
                ASSERT_EQ(grid.Contains(i), in[i]) << "round " << round;
                inGrid += in[i];
            }
            EXPECT_EQ(grid.size(), inGrid);

            // Every pair with a box in the cells comes from that box's walk; a pair of two large
            // boxes is the caller's to find.
            std::map<std::pair<uint32_t, uint32_t>, int> reported, expected;
            for (uint32_t i = 0; i < n; ++i) {
                if (!in[i]) continue;
                grid.ForEachNear(i, bounds[i], [&](uint32_t j) { ++reported[std::minmax(i, j)]; });
                for (uint32_t j : grid.Large())
                    if (!grid.IsLarge(i) && bounds[i].Overlaps(bounds[j])) ++reported[std::minmax(i, j)];
            }
            for (uint32_t i = 0; i < n; ++i)
                for (uint32_t j = i + 1; j < n; ++j)
                    if (in[i] && in[j] && !(grid.IsLarge(i) && grid.IsLarge(j)) &&
                        bounds[i].Overlaps(bounds[j]))
                        expected[{i, j}] = grid.IsLarge(i) || grid.IsLarge(j) ? 1 : 2;
            // Two boxes in cells meet from both walks; a box and a large one once.
            EXPECT_EQ(reported, expected) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace dh::testing
