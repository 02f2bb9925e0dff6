#pragma once
// The physics of one world: the registry of volumes, trigger contacts (found in the fixed step)
// and queries (ray cast, sphere overlap, obstacles for movement controllers).
//
// Contacts: a contact begins when two volumes that take part (enabled, on active objects; a
// controller also needs detectCollisions) start to overlap and at least one is a trigger. Every
// live component of both objects then hears OnTriggerEnter(other) once: first those of the
// earlier registered volume's object, then the other's. Volumes on the same object do not touch
// each other; volumes of one hierarchy (a sword and its wielder's body) do. A volume switched off
// and on again while overlapping begins a new contact, provided a fixed step saw it off.
//
// The fixed step allocates nothing once its buffers have grown to the number of volumes and
// contacts. Queries read the transforms as they are at the call, so they see moves made since the
// last fixed step; they cost one pass over the volumes.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_set.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/uniform_grid.h"

namespace dh {

class CharacterController;

class PhysicsWorld : public WorldSystem {
  public:
    PhysicsWorld();
    // The world's physics, added on first use.
    static PhysicsWorld& Of(World& world);

    void FixedStep(World& world) override;

    // The nearest volume the ray enters within maxDistance, triggers included; volumes that hold
    // the origin are passed through. False for a zero or broken direction. Ties go to the earlier
    // registered volume.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) const;
    // Volumes touching the sphere, triggers included, in registration order; `out` is cleared
    // first. The pointers are for immediate use: keep Ref<Collider> across frames.
    size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out) const;

    // Height of the arena floor, used only by the controllers' grounded test.
    float groundHeight() const { return groundHeight_; }
    void SetGroundHeight(float height) { groundHeight_ = height; }

    // Grows the buffers up front, so that even the first steps allocate nothing.
    void Reserve(size_t volumes, size_t contacts);
    size_t volumeCount() const { return entries_.size(); }
    // Pairs in contact after the last fixed step.
    size_t contactCount() const { return contacts_.size(); }

  private:
    friend class Collider;
    friend class CharacterController;

    struct Entry {
        Ref<Collider> collider;
        uint32_t serial;
    };
    struct Proxy {
        WorldShape shape;
        ObjectId object;
        uint32_t serial;
        bool trigger;
    };
    struct Begun {
        ObjectRef first, second;
    };

    void Register(Collider& collider);
    // Solid volumes in `region` that block the controller's move, refreshed on every call.
    std::span<const WorldShape> ObstaclesFor(const CharacterController& mover, const Aabb& region);
    void DropDestroyed();
    void GatherProxies();
    void FindContacts();
    void Deliver();

    std::vector<Entry> entries_;  // registration order
    uint32_t nextSerial_ = 1;
    float groundHeight_ = 0;

    // Buffers of the fixed step, indexed like entries_.
    std::vector<Proxy> proxies_;
    std::vector<Aabb> bounds_;
    std::vector<BroadPhaseRole> roles_;
    UniformGrid broadPhase_;
    ContactSet contacts_;
    std::vector<Begun> begun_;

    std::vector<WorldShape> obstacles_;
};

}  // namespace dh
