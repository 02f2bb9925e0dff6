#pragma once
// The volume pairs in contact, each keyed by the two volumes' registration serials (lower first).
// A step names the pairs found overlapping among those with a changed volume; pairs of two
// unchanged volumes stay as they were without a test. Every operation costs what it touches, not
// the number of contacts: each volume lists its own contacts, so a step visits only the contacts of
// the volumes that changed, and a pair is found by walking its two volumes' lists side by side
// (it is in both, so the shorter list settles it; a volume touches a few others). No heap use once
// the tables have grown to the number of volumes and contacts.

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace dh {

class ContactSet {
  public:
    static constexpr uint32_t kDropped = ~0u;

    void Reserve(size_t volumes, size_t contacts);
    // The next volume index (one more than the last) exists.
    void AddVolume() { heads_.emplace_back(); }

    // A pair overlapping in this step, of which at least one volume changed; the indices are
    // handed back for contacts that began.
    void AddFound(uint32_t serialA, uint32_t indexA, uint32_t serialB, uint32_t indexB);

    // Ends the step. A contact of a changed volume (one listed in `changed`) stays only if it was
    // found again. Calls begun(firstIndex, secondIndex) for every found pair that was not in
    // contact, ordered by the first volume's serial, then the second's.
    template <class Begun>
    void FinishStep(std::span<const uint32_t> changed, Begun&& begun);

    // Ends at once every contact of the volume with this index.
    void EndContactsOf(uint32_t index);
    // Volumes were dropped and the rest moved down: newIndex[old] is the new index, or kDropped
    // for a dropped volume, whose contacts end. `volumes` are left.
    void Renumber(const std::vector<uint32_t>& newIndex, size_t volumes);

    // Pairs in contact as of the last finished step, less those ended since.
    size_t size() const { return size_; }

  private:
    static constexpr uint32_t kNone = ~0u;
    struct Contact {
        uint64_t key = 0;  // 0: a free slot
        uint32_t volume[2] = {kNone, kNone};
        // Each end's neighbours in that volume's list (a free slot's next free is next[0]).
        uint32_t next[2] = {kNone, kNone};
        uint32_t prev[2] = {kNone, kNone};
        uint32_t seen = 0;  // the last step that found it
    };
    struct NewPair {
        uint64_t key;
        uint32_t first, second;
    };

    static int End(const Contact& c, uint32_t volume) { return c.volume[1] == volume ? 1 : 0; }
    // The contact of volumes a and b with this key, or kNone.
    uint32_t Find(uint64_t key, uint32_t a, uint32_t b) const;
    // A pair found that was not in contact.
    void AddNew(uint64_t key, uint32_t first, uint32_t second);
    void Link(uint32_t c);
    void Unlink(uint32_t c);
    uint32_t Add(uint64_t key, uint32_t first, uint32_t second);
    void Remove(uint32_t c);

    std::vector<Contact> contacts_;
    uint32_t free_ = kNone;
    size_t size_ = 0;
    // Per volume: its newest contact, how many it has, and how many of them this step found (as
    // of the step `step`), so that a volume whose contacts were all found again is passed over
    // at the end of the step without a walk of its list.
    struct Head {
        uint32_t first = kNone;
        uint32_t count = 0;
        uint32_t step = 0;
        uint32_t found = 0;
    };
    // A contact of the volume was found in this step. Branch-free: whether it is the volume's
    // first this step is hard to predict.
    void CountFound(uint32_t v, uint32_t more) {
        Head& h = heads_[v];
        h.found = FoundNow(h) + more;
        h.step = step_;
    }
    bool AllFound(uint32_t v) const { return FoundNow(heads_[v]) == heads_[v].count; }
    // A mask rather than a choice, which the compiler would make a branch.
    uint32_t FoundNow(const Head& h) const { return h.found & (0u - uint32_t(h.step == step_)); }
    std::vector<Head> heads_;
    uint32_t step_ = 1;
    std::vector<NewPair> begun_;
};

// Inline: most pairs a step finds were in contact already, and only need marking.
inline void ContactSet::AddFound(uint32_t serialA, uint32_t indexA, uint32_t serialB, uint32_t indexB) {
    if (serialB < serialA) {
        std::swap(serialA, serialB);
        std::swap(indexA, indexB);
    }
    const uint64_t key = (uint64_t(serialA) << 32) | serialB;
    // A pair named twice in a step counts once.
    if (uint32_t c = Find(key, indexA, indexB); c != kNone) {
        const uint32_t first = uint32_t(contacts_[c].seen != step_);
        contacts_[c].seen = step_;
        CountFound(indexA, first);
        CountFound(indexB, first);
        return;
    }
    AddNew(key, indexA, indexB);
    CountFound(indexA, 1);
    CountFound(indexB, 1);
}

inline uint32_t ContactSet::Find(uint64_t key, uint32_t a, uint32_t b) const {
    for (uint32_t x = heads_[a].first, y = heads_[b].first; x != kNone && y != kNone;) {
        const Contact& cx = contacts_[x];
        const Contact& cy = contacts_[y];
        if (cx.key == key) return x;
        if (cy.key == key) return y;
        x = cx.next[End(cx, a)];
        y = cy.next[End(cy, b)];
    }
    return kNone;
}

template <class Begun>
void ContactSet::FinishStep(std::span<const uint32_t> changed, Begun&& begun) {
    for (uint32_t v : changed) {
        if (AllFound(v)) continue;
        for (uint32_t c = heads_[v].first; c != kNone;) {
            const Contact& contact = contacts_[c];
            const uint32_t next = contact.next[End(contact, v)];
            if (contact.seen != step_) Remove(c);
            c = next;
        }
    }
    std::sort(begun_.begin(), begun_.end(), [](const NewPair& x, const NewPair& y) { return x.key < y.key; });
    for (const NewPair& b : begun_) begun(b.first, b.second);
    begun_.clear();
    if (++step_ == 0) {
        // After four billion steps: start the count again.
        for (Contact& c : contacts_) c.seen = 0;
        for (Head& h : heads_) h.step = 0;
        step_ = 1;
    }
}

}  // namespace dh
