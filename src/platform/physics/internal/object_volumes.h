#pragma once
// Which volumes sit on which object: lists by the object's slot number, so that the physics step
// turns the world's list of moved objects into the volumes to test without a search. Volumes are
// the physics world's indices, appended in order; after volumes are dropped the lists are built
// afresh. No heap use once grown to the number of volumes and object slots.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dh {

class ObjectVolumes {
  public:
    static constexpr uint32_t kNone = ~0u;

    void Reserve(size_t volumes) {
        heads_.reserve(volumes);
        next_.reserve(volumes);
    }
    void Clear() {
        std::fill(heads_.begin(), heads_.end(), kNone);
        next_.clear();
    }
    // The next volume (index: the number appended so far) sits on the object with this slot.
    void Append(uint32_t objectSlot) {
        if (objectSlot >= heads_.size()) heads_.resize(objectSlot + 1, kNone);
        next_.push_back(heads_[objectSlot]);
        heads_[objectSlot] = uint32_t(next_.size() - 1);
    }
    // Every volume appended for this slot, newest first. A slot is reused by later objects: the
    // caller tells the one it means by the generation.
    template <class Fn>
    void ForEach(uint32_t objectSlot, Fn&& fn) const {
        if (objectSlot >= heads_.size()) return;
        for (uint32_t v = heads_[objectSlot]; v != kNone; v = next_[v]) fn(v);
    }

  private:
    std::vector<uint32_t> heads_;  // by object slot: the newest volume
    std::vector<uint32_t> next_;   // by volume: the one appended before it for the same slot
};

}  // namespace dh
