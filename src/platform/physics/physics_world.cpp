/*
 * Keeps one entry per registered volume in parallel arrays that share an index, in ascending
 * serial order. Registration appends to the arrays together, and a volume is looked up by binary
 * search on its serial. New, switched or changed volumes are only queued, and a destroyed one is
 * only marked, so indices hold until DropDestroyed compacts the arrays and renumbers what refers
 * to them. Each such change also bumps changes_, which makes queries discard their memoized
 * volumes.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

// The registry of volumes: registration, switches and settings queued for the next step, and
// destroyed volumes dropped. The step is in physics_contact_step.cpp, the queries in
// physics_queries.cpp.

namespace dh {

PhysicsWorld::PhysicsWorld() {
    Reserve(256, 256);
}

// world_ is set here, not in the constructor; without it ForEachUnplaced returns false and queries
// pass over every volume.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* p = world.GetSystem<PhysicsWorld>()) return *p;
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();
    physics.world_ = &world;
    return physics;
}

void PhysicsWorld::Reserve(size_t volumes, size_t contacts) {
    volumes_.reserve(volumes);
    tested_.reserve(volumes);
    bounds_.reserve(volumes);
    changedFlags_.reserve(volumes);
    byObject_.Reserve(volumes);
    queued_.reserve(volumes);
    changed_.reserve(volumes);
    newIndex_.reserve(volumes);
    obstacles_.reserve(volumes);
    stamps_.reserve(volumes);
    queryOnly_.reserve(volumes);
    triggers_.reserve(volumes);
    found_.reserve(volumes);
    queryVolumes_.reserve(volumes);
    memoOf_.reserve(volumes);
    broadPhase_.Reserve(volumes);
    rebuildBounds_.reserve(volumes);
    contacts_.Reserve(volumes, contacts);
    begun_.reserve(contacts);
}

void PhysicsWorld::Register(Collider& collider) {
    // Serials only count up and volumes are appended, which keeps volumes_ sorted for the binary
    // search in IndexOf.
    collider.physicsSerial_ = nextSerial_++;
    Volume v;
    v.collider = Ref<Collider>(&collider);
    v.serial = collider.physicsSerial_;
    v.timesLeft = collider.timesLeft_;
    v.object = collider.gameObject().id();
    volumes_.push_back(v);
    tested_.push_back({Role::Out, v.serial, v.object, {}});
    bounds_.emplace_back();
    changedFlags_.push_back(0);
    stamps_.push_back(0);
    queryVolumes_.emplace_back();
    // memoGeneration_ skips 0 even when it wraps, so 0 marks a view not yet worked out.
    memoOf_.push_back(0);
    ++changes_;
    contacts_.AddVolume();
    byObject_.Append(v.object.index);
    Queue(uint32_t(volumes_.size() - 1), true);
}

uint32_t PhysicsWorld::IndexOf(const Collider& collider) const {
    // Registration order is serial order, and dropping volumes keeps it.
    auto it = std::lower_bound(volumes_.begin(), volumes_.end(), collider.physicsSerial_,
                               [](const Volume& v, uint32_t serial) { return v.serial < serial; });
    // The search stops at the first serial not below the wanted one: with 1, 2, 5 left, looking
    // for 3 lands on 5, and the mismatch means dropped.
    if (it == volumes_.end() || it->serial != collider.physicsSerial_) return ContactSet::kDropped;
    return uint32_t(it - volumes_.begin());
}

void PhysicsWorld::EndContactsOf(const Collider& collider) {
    if (uint32_t i = IndexOf(collider); i != ContactSet::kDropped) contacts_.EndContactsOf(i);
}

void PhysicsWorld::Queue(const Collider& collider) {
    ++changes_;
    if (uint32_t i = IndexOf(collider); i != ContactSet::kDropped) Queue(i, true);
}

void PhysicsWorld::Forget(Collider& collider) {
    anyDropped_ = true;
    ++changes_;
    // Its object is still whole: the counts up its chain are undone while they can be.
    if (uint32_t i = IndexOf(collider); i != ContactSet::kDropped && volumes_[i].watched) {
        // Clearing the flag keeps the watch from being undone twice.
        volumes_[i].watched = false;
        collider.transform().UnwatchMoves();
    }
}

void PhysicsWorld::DropDestroyed() {
    anyDropped_ = false;
    const size_t n = volumes_.size();
    // Maps old index to new: if the second of four volumes is destroyed, it becomes 0, kDropped,
    // 1, 2.
    newIndex_.resize(n);
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!volumes_[i].collider.Get()) {
            newIndex_[i] = ContactSet::kDropped;
            if (volumes_[i].role != Role::Out) --taking_;
            continue;
        }
        // kept never exceeds i, so copying down overwrites no entry still to be read.
        if (kept != i) {
            volumes_[kept] = volumes_[i];
            tested_[kept] = tested_[i];
            bounds_[kept] = bounds_[i];
        }
        newIndex_[i] = uint32_t(kept);
        ++kept;
    }
    if (kept == n) return;
    // The survivors moved down: contacts and queued tests follow them, the lists by object and
    // the broad phase are made afresh.
    volumes_.resize(kept);
    tested_.resize(kept);
    bounds_.resize(kept);
    changedFlags_.resize(kept);
    // Old stamps may stay, since ForEachUnplaced takes a new stamp before any is compared.
    stamps_.resize(kept);
    queryVolumes_.resize(kept);
    // The query views were not moved down with their volumes, so all must be worked out again.
    memoOf_.assign(kept, 0);
    ++changes_;
    contacts_.Renumber(newIndex_, kept);
    std::erase_if(queued_, [this](uint32_t& i) {
        i = newIndex_[i];
        return i == ContactSet::kDropped;
    });
    byObject_.Clear();
    for (const Volume& v : volumes_) byObject_.Append(v.object.index);
    // Until the rebuild this also keeps queries off the grid, whose cells still hold old indices.
    broadPhaseStale_ = true;
    queryOnlyStale_ = true;
    triggersStale_ = true;
}

}  // namespace dh
