#pragma once
// The physics of one world: the registry of volumes, trigger contacts (found in the fixed step)
// and queries (ray cast, sphere overlap, obstacles for movement controllers).
//
// Contacts: a contact begins when two volumes that take part (enabled, on active objects; a
// controller also needs detectCollisions) start to overlap and at least one is a trigger. Every
// live component of both objects then hears OnTriggerEnter(other) once: first those of the
// earlier registered volume's object, then the other's. Volumes on the same object do not touch
// each other; volumes of one hierarchy (a sword and its wielder's body) do. A volume switched off
// ends its contacts at once (see Collider), so switching it on again while overlapping begins a
// new contact even before the next fixed step.
//
// The fixed step costs what changed, not what stands still: it visits only the volumes whose
// object (or an ancestor) the world's MoveJournal lists as moved (it watches the objects of the
// volumes that take part), and those that said their settings changed, were switched or are new. Each is
// tested against the world volume it was last tested with; only real changes are put back into the broad
// phase and tested, and a pair of two unchanged volumes keeps its state. It allocates nothing once its
// buffers have grown to the number of volumes and contacts. Destroyed volumes are dropped at the next step (a
// pass over all volumes, then a fresh broad phase). Queries read the transforms as they are at the call, so
// they see moves made since the last fixed step: they walk the broad phase's cells under the ray
// or the region, and test apart the volumes the grid may hold at an old pose (moved or queued
// since the step), the large ones and those only queries see (a controller that detects no
// collisions). When those are many, or the ray spans too many cells, a pass over every volume
// gives the same answer.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/cell_grid.h"
#include "platform/physics/internal/contact_set.h"
#include "platform/physics/internal/object_volumes.h"
#include "platform/physics/raycast_hit.h"

namespace dh {

class CharacterController;
class SceneObject;

class PhysicsWorld : public WorldSystem {
  public:
    PhysicsWorld();
    // The world's physics, added on first use.
    static PhysicsWorld& Of(World& world);

    void FixedStep(World& world) override;

    // The nearest volume the ray enters within maxDistance, triggers included; volumes that hold
    // the origin are passed through. False for a zero or broken direction. Ties go to the earlier
    // registered volume.
    // With `within`, only volumes on it or its descendants count: a query about one part of the
    // scene (an arena's pieces) does not work out every moving volume elsewhere.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                 const SceneObject* within = nullptr) const;
    // Volumes touching the sphere, triggers included, in registration order; `out` is cleared
    // first. The pointers are for immediate use: keep Ref<Collider> across frames.
    size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out) const;

    // Height of the arena floor, used only by the controllers' grounded test.
    float groundHeight() const { return groundHeight_; }
    void SetGroundHeight(float height) { groundHeight_ = height; }

    // Grows the buffers up front, so that even the first steps allocate nothing.
    void Reserve(size_t volumes, size_t contacts);
    size_t volumeCount() const { return volumes_.size(); }
    // Pairs in contact after the last fixed step, less those ended since by switching off.
    size_t contactCount() const { return contacts_.size(); }

    // Off: queries are a pass over every volume, the plain reference the grid must agree with.
    void SetQueriesUseGrid(bool on) { queriesUseGrid_ = on; }

  private:
    friend class Collider;
    friend class CharacterController;

    // What a volume takes part in: nothing, or pairs that include at least one trigger.
    enum class Role : uint8_t { Out = 0, Solid = 1, Trigger = 2 };

    struct Volume {
        Ref<Collider> collider;
        uint32_t serial = 0;
        uint32_t timesLeft = 0;  // the collider's count as of the last test
        Role role = Role::Out;
        bool queued = false;  // in queued_
        // Queued for more than a move (new, switched, settings, left its contacts): its role and
        // switches are looked at again, not only its volume.
        bool recheck = false;
        float pointRadius = -1;  // Collider::PointRadius() as of the last recheck
        bool queryOnly = false;  // out of contacts at its last test, but seen by queries
        // Its object is watched in the move journal: it took part at its last test. Moves of a
        // volume that does not take part change nothing until a switch, which queues it anyway.
        bool watched = false;
        ObjectId object;
    };
    struct Begun {
        ObjectRef first, second;
    };
    // What a pair test reads of a volume, together in one record that starts a cache line: a
    // sphere's or capsule's test reads one line, a box's two, and nothing else of the volume.
    // The role and identity repeat those of its Volume.
    struct alignas(64) Tested {
        Role role = Role::Out;
        uint32_t serial = 0;
        ObjectId object;
        WorldShape shape;  // as last tested; meaningless while it is out
    };

    void Register(Collider& collider);
    // The volume's index, or ContactSet::kDropped once it has been dropped.
    uint32_t IndexOf(const Collider& collider) const;
    void EndContactsOf(const Collider& collider);
    // The volume is to be tested at the next fixed step (settings changed, switched).
    void Queue(const Collider& collider);
    // The collider was destroyed: it is dropped at the next fixed step.
    void Forget(Collider& collider);
    // Solid volumes in `region` that block the controller's move, refreshed on every call.
    std::span<const WorldShape> ObstaclesFor(const CharacterController& mover, const Aabb& region);

    // Calls visit(i) once for each volume a query over the grid must test beyond the cells it
    // walks; false (visiting nothing) when the grid cannot answer now or they are too many.
    // Starts a new query stamp.
    template <class Visit>
    bool ForEachUnplaced(Visit&& visit) const;
    bool FirstVisit(uint32_t i) const;
    // Cells a grid query may walk before a pass over every volume is cheaper.
    int64_t MaxQueryCells() const { return int64_t(volumes_.size()) / 2 + 16; }
    // Tests volume i against the ray, keeping the nearest (ties: the earlier registered).
    struct RayBest {
        uint32_t index = ~0u;
        float distance = 0;
        Vec3 normal;
    };
    void TestRay(uint32_t i, Vec3 origin, Vec3 dir, float maxDistance, RayBest& best,
                 const SceneObject* within) const;
    // A volume as queries see it: switched on and finite (`usable`), its shape and bounds.
    struct QueryVolume {
        WorldShape shape;
        Aabb bounds;
        bool usable = false;
    };
    // Begins a query: forgets the worked-out volumes if a pose or a volume changed since.
    void StartQuery() const;
    const QueryVolume& QueryVolumeOf(uint32_t i) const;
    // Sets volume i's query view from the last step's volume, for one the grid holds where it is.
    void MemoFromStep(uint32_t i) const;
    bool Queryable(uint32_t i) const;
    bool IsObstacle(uint32_t i, const CharacterController& mover, const Aabb& region,
                    WorldShape& shape) const;
    void Queue(uint32_t i, bool recheck) {
        volumes_[i].recheck |= recheck;
        if (volumes_[i].queued) return;
        volumes_[i].queued = true;
        queued_.push_back(i);
    }
    // Queues the volumes of the objects that moved since the last step.
    void QueueMoved(World& world);
    void DropDestroyed();
    // Tests the queued volumes against their last state; the changed ones go to changed_.
    void Refresh();
    bool Poll(uint32_t i, Collider& c);
    // Poll for a volume queued only because its object moved.
    bool PollMoved(uint32_t i, Collider& c);
    // Rebuilds the broad phase when it is stale or sized for far more or fewer volumes; true if so
    // (every volume is then in place).
    bool RebuildBroadPhaseIfDue();
    // Puts a changed volume in its place in the broad phase (takes it out if it is out).
    void Place(uint32_t i);
    void FindContacts();
    void TestPair(uint32_t i, uint32_t j);
    void Deliver();

    std::vector<Volume> volumes_;  // registration order
    // Indexed like volumes_, apart for the broad and narrow phase: the volume as last tested and
    // its bounds (both meaningless while it is out), and whether it changed in this step.
    std::vector<Tested> tested_;
    std::vector<Aabb> bounds_;
    std::vector<uint8_t> changedFlags_;  // all 0 between steps
    ObjectVolumes byObject_;
    uint32_t nextSerial_ = 1;
    float groundHeight_ = 0;

    // Buffers of the fixed step.
    std::vector<uint32_t> queued_;    // indices of volumes to test at the next step
    std::vector<uint32_t> changed_;   // indices of the changed volumes, ascending
    std::vector<uint32_t> newIndex_;  // per volume before dropping the destroyed
    size_t taking_ = 0;               // volumes not out
    bool anyDropped_ = false;
    CellGrid broadPhase_;
    std::vector<Aabb> rebuildBounds_;
    bool broadPhaseStale_ = true;
    size_t broadPhaseBuiltFor_ = 0;
    ContactSet contacts_;
    std::vector<Begun> begun_;

    std::vector<WorldShape> obstacles_;

    // Queries: the world (for its move journal), a stamp per volume so each is tested once, the
    // volumes only queries see, and the indices a query found, sorted for registration order.
    World* world_ = nullptr;
    bool queriesUseGrid_ = true;
    mutable std::vector<uint32_t> stamps_;
    mutable uint32_t stamp_ = 0;
    std::vector<uint32_t> queryOnly_;
    bool queryOnlyStale_ = false;
    // The trigger volumes, ascending: a solid volume meets nothing else, so while they are few the
    // changed solid ones are found from the triggers' cells rather than each from its own.
    std::vector<uint32_t> triggers_;
    bool triggersStale_ = true;
    mutable std::vector<uint32_t> found_;
    // Queries work each volume out once while nothing changes (the rays a frame casts one after
    // another along a line, say): per volume its query view and the generation it is of, and
    // what the generation was begun at (the journal's count of moves, changes_).
    mutable std::vector<QueryVolume> queryVolumes_;
    mutable std::vector<uint32_t> memoOf_;
    mutable uint32_t memoGeneration_ = 1;
    mutable uint64_t memoMoves_ = 0, memoChanges_ = 0;
    // Registrations, settings and switches queued, volumes forgotten or dropped.
    uint64_t changes_ = 0;
};

}  // namespace dh
