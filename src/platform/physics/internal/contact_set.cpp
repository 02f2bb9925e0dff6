#include "platform/physics/internal/contact_set.h"

#include <bit>
#include <utility>

namespace dh {

void ContactSet::Reserve(size_t volumes, size_t contacts) {
    heads_.reserve(volumes);
    contacts_.reserve(contacts);
    begun_.reserve(contacts);
    // At most half full, so probes stay short.
    if (slots_.size() < 2 * contacts) Rehash(std::bit_ceil(std::max<size_t>(16, 2 * contacts)));
}

void ContactSet::AddFound(uint32_t serialA, uint32_t indexA, uint32_t serialB, uint32_t indexB) {
    if (serialB < serialA) {
        std::swap(serialA, serialB);
        std::swap(indexA, indexB);
    }
    const uint64_t key = (uint64_t(serialA) << 32) | serialB;
    if (uint32_t c = Find(key); c != kNone) {
        contacts_[c].seen = step_;
        return;
    }
    Add(key, indexA, indexB);
    begun_.push_back({key, indexA, indexB});
}

void ContactSet::EndContactsOf(uint32_t index) {
    while (heads_[index] != kNone) Remove(heads_[index]);
}

void ContactSet::Renumber(const std::vector<uint32_t>& newIndex, size_t volumes) {
    heads_.assign(volumes, kNone);
    free_ = kNone;
    size_ = 0;
    for (uint32_t c = uint32_t(contacts_.size()); c-- > 0;) {
        Contact& contact = contacts_[c];
        if (contact.key != 0) {
            contact.volume[0] = newIndex[contact.volume[0]];
            contact.volume[1] = newIndex[contact.volume[1]];
            if (contact.volume[0] != kDropped && contact.volume[1] != kDropped) {
                Link(c);
                ++size_;
                continue;
            }
        }
        contact.key = 0;
        contact.next[0] = free_;
        free_ = c;
    }
    Rehash(slots_.size());
}

uint32_t ContactSet::Find(uint64_t key) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    for (size_t s = Home(key); slots_[s].key != 0; s = (s + 1) & mask)
        if (slots_[s].key == key) return slots_[s].contact;
    return kNone;
}

void ContactSet::Index(uint64_t key, uint32_t contact) {
    const size_t mask = slots_.size() - 1;
    size_t s = Home(key);
    while (slots_[s].key != 0) s = (s + 1) & mask;
    slots_[s] = {key, contact};
}

void ContactSet::Unindex(uint64_t key) {
    const size_t mask = slots_.size() - 1;
    size_t hole = Home(key);
    while (slots_[hole].key != key) hole = (hole + 1) & mask;
    // Later entries of the run that may sit in the hole move back, so no marks of deleted slots
    // are needed and lookups stop at the first empty slot.
    for (size_t n = (hole + 1) & mask; slots_[n].key != 0; n = (n + 1) & mask)
        if (((n - Home(slots_[n].key)) & mask) >= ((n - hole) & mask)) {
            slots_[hole] = slots_[n];
            hole = n;
        }
    slots_[hole] = {};
}

void ContactSet::Rehash(size_t slots) {
    slots_.assign(slots, Slot{});
    shift_ = 64 - std::countr_zero(slots);
    for (uint32_t c = 0; c < uint32_t(contacts_.size()); ++c)
        if (contacts_[c].key != 0) Index(contacts_[c].key, c);
}

void ContactSet::Link(uint32_t c) {
    Contact& contact = contacts_[c];
    for (int e = 0; e < 2; ++e) {
        const uint32_t v = contact.volume[e];
        const uint32_t head = heads_[v];
        contact.next[e] = head;
        contact.prev[e] = kNone;
        if (head != kNone) contacts_[head].prev[End(contacts_[head], v)] = c;
        heads_[v] = c;
    }
}

void ContactSet::Unlink(uint32_t c) {
    const Contact& contact = contacts_[c];
    for (int e = 0; e < 2; ++e) {
        const uint32_t v = contact.volume[e], next = contact.next[e], prev = contact.prev[e];
        if (prev != kNone)
            contacts_[prev].next[End(contacts_[prev], v)] = next;
        else
            heads_[v] = next;
        if (next != kNone) contacts_[next].prev[End(contacts_[next], v)] = prev;
    }
}

uint32_t ContactSet::Add(uint64_t key, uint32_t first, uint32_t second) {
    if (2 * (size_ + 1) > slots_.size()) Rehash(std::max<size_t>(16, 2 * slots_.size()));
    uint32_t c = free_;
    if (c != kNone) {
        free_ = contacts_[c].next[0];
    } else {
        c = uint32_t(contacts_.size());
        contacts_.emplace_back();
    }
    Contact& contact = contacts_[c];
    contact.key = key;
    contact.volume[0] = first;
    contact.volume[1] = second;
    contact.seen = step_;
    Link(c);
    Index(key, c);
    ++size_;
    return c;
}

void ContactSet::Remove(uint32_t c) {
    Unlink(c);
    Contact& contact = contacts_[c];
    Unindex(contact.key);
    contact.key = 0;
    contact.next[0] = free_;
    free_ = c;
    --size_;
}

}  // namespace dh
