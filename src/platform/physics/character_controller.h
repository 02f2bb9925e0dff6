#pragma once
// The character movement controller: an upright capsule (it does not tilt with its object) that
// moves its object with collision-aware moves. It is itself a solid volume: triggers hear it
// enter, and other controllers slide along it while `detectCollisions` is on.

#include "platform/physics/collider.h"
#include "platform/physics/collision_flags.h"

namespace dh {

class CharacterController : public Collider {
  public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
    // Off: other bodies pass through this one and it is in no contacts. Its own moves still
    // collide.
    bool detectCollisions = true;

    // Moves the object by `motion` (world units), sliding along solid volumes: walls and other
    // characters' solid capsules, never triggers or volumes of its own object hierarchy. Does
    // nothing while the controller is disabled or its object inactive.
    CollisionFlags Move(Vec3 motion);

    // The last move's displacement divided by the frame time (zero when time stands still).
    Vec3 velocity() const { return velocity_; }
    // Simplistic: the last move was blocked from below, or the capsule's bottom is on or below the
    // arena floor (PhysicsWorld::groundHeight).
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }

    WorldShape WorldVolume() const override;
    bool TakesPartInContacts() const override { return detectCollisions && isActiveAndEnabled(); }
    // Always solid.
    bool IsTriggerVolume() const override { return false; }

  private:
    Vec3 velocity_;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace dh
