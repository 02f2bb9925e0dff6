#pragma once
// The volume pairs in contact, each keyed by the two volumes' registration serials (lower first).
// Each step's pairs are compared with the last step's to find the contacts that began. Sorted
// vectors: no heap use once they have grown to the number of contacts.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace dh {

class ContactSet {
  public:
    void Reserve(size_t contacts) {
        current_.reserve(contacts);
        previous_.reserve(contacts);
    }

    // A pair overlapping in this step; the indices are handed back for contacts that began.
    void Add(uint32_t serialA, uint32_t indexA, uint32_t serialB, uint32_t indexB) {
        if (serialB < serialA) {
            std::swap(serialA, serialB);
            std::swap(indexA, indexB);
        }
        current_.push_back({(uint64_t(serialA) << 32) | serialB, indexA, indexB});
    }

    // Ends the step: calls fn(firstIndex, secondIndex) for every pair that was not in contact in
    // the step before, ordered by the first volume's serial, then the second's.
    template <class Fn>
    void FinishStep(Fn&& fn);

    // Pairs in contact as of the last finished step.
    size_t size() const { return previous_.size(); }

  private:
    struct Pair {
        uint64_t key;
        uint32_t first, second;
    };
    std::vector<Pair> current_;
    std::vector<uint64_t> previous_;
};

template <class Fn>
void ContactSet::FinishStep(Fn&& fn) {
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    size_t old = 0;
    uint64_t last = 0;
    bool any = false;
    for (const Pair& p : current_) {
        if (any && p.key == last) continue;
        while (old < previous_.size() && previous_[old] < p.key) ++old;
        if (old == previous_.size() || previous_[old] != p.key) fn(p.first, p.second);
        last = p.key;
        any = true;
    }
    previous_.clear();
    for (const Pair& p : current_)
        if (previous_.empty() || previous_.back() != p.key) previous_.push_back(p.key);
    current_.clear();
}

}  // namespace dh
