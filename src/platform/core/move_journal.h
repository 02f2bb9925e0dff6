#pragma once
// The watched objects of a world (see Transform::WatchMoves) whose world pose may have changed since
// its reader last cleared the list: a local position, rotation or scale was set to different bits,
// the parent changed, the object is newly watched, or the same happened to an ancestor. Each
// object is listed once per round (twice at most if it is unwatched and watched again within
// it). Lets a service that watches transforms (the physics step) visit only what moved instead of
// reading every transform.
//
// Whether an object is listed is a round number on its transform, so clearing costs nothing per
// entry and a write to an object already listed costs one comparison. Until a reader starts it the
// journal keeps no entries. One reader per world.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/ids.h"

namespace dh {

class MoveJournal {
  public:
    uint32_t round() const { return round_; }
    // Counts every write that changed a pose (listed or not): while it stands still, no world
    // pose has changed, so a reader may keep what it worked out from them.
    uint64_t moves() const { return moves_; }
    bool recording() const { return recording_; }
    std::span<const ObjectId> entries() const { return entries_; }

    // From now on moves are kept; everything counts as unlisted.
    void StartRecording() {
        recording_ = true;
        Clear();
    }
    // Starts a new round: the next write to any object lists it again.
    void Clear() {
        entries_.clear();
        if (++round_ == 0) round_ = 1;  // 0 is the mark of a transform never listed
    }
    // Forgets entries `gone` says no longer name a live object, so a journal nobody clears for a
    // while (time stopped) grows no further than the objects alive.
    template <class Gone>
    void DropIf(Gone&& gone) {
        std::erase_if(entries_, gone);
    }

  private:
    friend class Transform;
    void Add(ObjectId id) {
        if (recording_) entries_.push_back(id);
    }

    std::vector<ObjectId> entries_;
    uint64_t moves_ = 0;
    uint32_t round_ = 1;
    bool recording_ = false;
};

}  // namespace dh
