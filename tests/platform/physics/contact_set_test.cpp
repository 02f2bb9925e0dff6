// The contact set must keep exactly the pairs a plain set would: steps that find pairs of changed
// volumes, contacts ended by volume, volumes dropped and renumbered; and report the pairs that
// began in serial order, once each.

#include "platform/physics/internal/contact_set.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace dh::testing {
namespace {

using Pair = std::pair<uint32_t, uint32_t>;  // serials, lower first

TEST(ContactSet, KeepsWhatAPlainSetKeeps) {
    std::mt19937 rng(3);
    ContactSet set;                 // no Reserve: its tables grow as it goes
    std::vector<uint32_t> serials;  // by index
    uint32_t nextSerial = 1;
    auto addVolume = [&] {
        serials.push_back(nextSerial++);
        set.AddVolume();
    };
    for (int i = 0; i < 40; ++i) addVolume();
    std::set<Pair> model;
    auto key = [&](uint32_t i, uint32_t j) { return std::minmax(serials[i], serials[j]); };

    for (int step = 0; step < 400; ++step) {
        const size_t n = serials.size();
        std::vector<uint32_t> changed;
        std::vector<bool> isChanged(n, false);
        for (uint32_t i = 0; i < n; ++i)
            if (rng() % 4 == 0) {
                changed.push_back(i);
                isChanged[i] = true;
            }
        // Pairs with a changed volume: some overlap now, named in any order, some twice.
        std::vector<std::pair<uint32_t, uint32_t>> found;
        std::set<Pair> overlapping;
        for (uint32_t i = 0; i < n; ++i)
            for (uint32_t j = i + 1; j < n; ++j)
                if ((isChanged[i] || isChanged[j]) && rng() % 3 == 0) {
                    found.emplace_back(rng() % 2 ? std::pair(i, j) : std::pair(j, i));
                    if (rng() % 10 == 0) found.push_back(found.back());
                    overlapping.insert(key(i, j));
                }
        std::shuffle(found.begin(), found.end(), rng);
        for (auto [i, j] : found) set.AddFound(serials[i], i, serials[j], j);

        std::vector<Pair> begun, expectedBegun;
        set.FinishStep(changed, [&](uint32_t first, uint32_t second) {
            EXPECT_LT(serials[first], serials[second]) << "the lower serial first";
            begun.emplace_back(serials[first], serials[second]);
        });
        std::erase_if(model, [&](const Pair& p) {
            for (uint32_t i : changed)
                if (serials[i] == p.first || serials[i] == p.second) return !overlapping.count(p);
            return false;
        });
        for (const Pair& p : overlapping)
            if (model.insert(p).second) expectedBegun.push_back(p);
        ASSERT_EQ(begun, expectedBegun) << "step " << step;
        ASSERT_EQ(set.size(), model.size()) << "step " << step;

        // Between steps: a volume switched off, and now and then some dropped and new ones.
        const uint32_t off = uint32_t(rng() % n);
        set.EndContactsOf(off);
        std::erase_if(model,
                      [&](const Pair& p) { return p.first == serials[off] || p.second == serials[off]; });
        if (step % 25 == 24) {
            std::vector<uint32_t> newIndex(n);
            std::vector<uint32_t> kept;
            for (uint32_t i = 0; i < n; ++i) {
                const bool drop = rng() % 5 == 0;
                newIndex[i] = drop ? ContactSet::kDropped : uint32_t(kept.size());
                if (drop)
                    std::erase_if(model, [&](const Pair& p) {
                        return p.first == serials[i] || p.second == serials[i];
                    });
                else
                    kept.push_back(serials[i]);
            }
            serials = kept;
            set.Renumber(newIndex, serials.size());
            for (int k = 0; k < 8; ++k) addVolume();
        }
        ASSERT_EQ(set.size(), model.size()) << "after step " << step;
    }
}

}  // namespace
}  // namespace dh::testing
