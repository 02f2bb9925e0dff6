/*
 * Stores contacts in one array whose live slots are threaded into the lists of both their volumes,
 * and whose free slots form a list of their own. Adding takes a free slot before growing the
 * array, and removing unlinks a record and frees its slot. Renumber trusts only the records' keys
 * and volumes, and builds the heads, links, free list and size afresh from them.
 */
#include "platform/physics/internal/contact_set.h"

#include <utility>

namespace dh {

void ContactSet::Reserve(size_t volumes, size_t contacts) {
    heads_.reserve(volumes);
    contacts_.reserve(contacts);
    begun_.reserve(contacts);
}

void ContactSet::AddNew(uint64_t key, uint32_t first, uint32_t second) {
    Add(key, first, second);
    begun_.push_back({key, first, second});
}

// Remove moves the head on to the next contact, so the loop runs until the list is empty.
void ContactSet::EndContactsOf(uint32_t index) {
    while (heads_[index].first != kNone) Remove(heads_[index].first);
}

void ContactSet::Renumber(const std::vector<uint32_t>& newIndex, size_t volumes) {
    heads_.assign(volumes, Head{});
    free_ = kNone;
    size_ = 0;
    // Going from the last slot down leaves the lowest free slot at the front of the free list, so
    // it is reused first.
    for (uint32_t c = uint32_t(contacts_.size()); c-- > 0;) {
        Contact& contact = contacts_[c];
        // A free slot can still hold old volume indices, so the key is checked before they are
        // looked up in newIndex.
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
}

void ContactSet::Link(uint32_t c) {
    Contact& contact = contacts_[c];
    for (int e = 0; e < 2; ++e) {
        const uint32_t v = contact.volume[e];
        const uint32_t head = heads_[v].first;
        contact.next[e] = head;
        contact.prev[e] = kNone;
        // The old head may hold v at either end, whatever e is here, so End picks which of its
        // links to set.
        if (head != kNone) contacts_[head].prev[End(contacts_[head], v)] = c;
        heads_[v].first = c;
        ++heads_[v].count;
    }
}

void ContactSet::Unlink(uint32_t c) {
    const Contact& contact = contacts_[c];
    for (int e = 0; e < 2; ++e) {
        const uint32_t v = contact.volume[e], next = contact.next[e], prev = contact.prev[e];
        if (prev != kNone)
            contacts_[prev].next[End(contacts_[prev], v)] = next;
        else
            heads_[v].first = next;
        if (next != kNone) contacts_[next].prev[End(contacts_[next], v)] = prev;
        --heads_[v].count;
    }
}

uint32_t ContactSet::Add(uint64_t key, uint32_t first, uint32_t second) {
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
    // Marks a new contact as found in this step, or FinishStep would remove it at once.
    contact.seen = step_;
    Link(c);
    ++size_;
    return c;
}

void ContactSet::Remove(uint32_t c) {
    // Must come first: freeing the slot overwrites next[0], which Unlink still needs.
    Unlink(c);
    Contact& contact = contacts_[c];
    contact.key = 0;
    contact.next[0] = free_;
    free_ = c;
    --size_;
}

}  // namespace dh
