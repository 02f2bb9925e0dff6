#pragma once
// The volume pairs in contact, each keyed by the two volumes' registration serials (lower first)
// and kept sorted by key. A step names the pairs found overlapping among those with a changed
// volume; pairs of two unchanged volumes stay as they were without a test. Sorted vectors: no
// heap use once they have grown to the number of contacts.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace dh {

class ContactSet {
  public:
    static constexpr uint32_t kDropped = ~0u;

    void Reserve(size_t contacts) {
        pairs_.reserve(contacts);
        found_.reserve(contacts);
        merged_.reserve(contacts);
    }

    // A pair overlapping in this step, of which at least one volume changed; the indices are
    // handed back for contacts that began.
    void AddFound(uint32_t serialA, uint32_t indexA, uint32_t serialB, uint32_t indexB) {
        if (serialB < serialA) {
            std::swap(serialA, serialB);
            std::swap(indexA, indexB);
        }
        found_.push_back({(uint64_t(serialA) << 32) | serialB, indexA, indexB});
    }

    // Ends the step. A pair in contact with a changed volume (changed(index) is true) stays only
    // if it was found again. Calls begun(firstIndex, secondIndex) for every found pair that was
    // not in contact, ordered by the first volume's serial, then the second's.
    template <class Changed, class Begun>
    void FinishStep(Changed&& changed, Begun&& begun);

    // Ends at once every contact of the volume with this serial.
    void EndContactsOf(uint32_t serial) {
        std::erase_if(pairs_, [serial](const Pair& p) {
            return uint32_t(p.key >> 32) == serial || uint32_t(p.key) == serial;
        });
    }
    // Volumes were dropped and the rest moved down: newIndex[old] is the new index, or kDropped
    // for a dropped volume, whose contacts end.
    void Renumber(const std::vector<uint32_t>& newIndex) {
        std::erase_if(pairs_, [&](Pair& p) {
            p.first = newIndex[p.first];
            p.second = newIndex[p.second];
            return p.first == kDropped || p.second == kDropped;
        });
    }

    // Pairs in contact as of the last finished step.
    size_t size() const { return pairs_.size(); }

  private:
    struct Pair {
        uint64_t key;
        uint32_t first, second;
    };
    std::vector<Pair> pairs_, found_, merged_;
};

template <class Changed, class Begun>
void ContactSet::FinishStep(Changed&& changed, Begun&& begun) {
    std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    merged_.clear();
    size_t old = 0;
    for (size_t f = 0; f <= found_.size(); ++f) {
        const uint64_t key = f < found_.size() ? found_[f].key : ~uint64_t(0);
        if (f > 0 && f < found_.size() && key == found_[f - 1].key) continue;
        for (; old < pairs_.size() && pairs_[old].key < key; ++old) {
            const Pair& p = pairs_[old];
            if (!changed(p.first) && !changed(p.second)) merged_.push_back(p);
        }
        if (f == found_.size()) break;
        if (old < pairs_.size() && pairs_[old].key == key)
            ++old;
        else
            begun(found_[f].first, found_[f].second);
        merged_.push_back(found_[f]);
    }
    std::swap(pairs_, merged_);
    found_.clear();
}

}  // namespace dh
