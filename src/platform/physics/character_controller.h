#pragma once
// The character movement controller: an upright capsule (it does not tilt with its object) that
// moves its object with collision-aware moves. It is itself a solid volume: triggers hear it
// enter, and other controllers slide along it while `detectCollisions` is on.

#include "platform/physics/collider.h"
#include "platform/physics/collision_flags.h"

namespace dh {

class CharacterController;

// The controller's "collide with other bodies" switch: reads and assigns like a bool, and tells
// its controller when it goes off so that its contacts end at once.
class CollisionSwitch {
  public:
    explicit CollisionSwitch(CharacterController& owner) : owner_(owner) {}
    CollisionSwitch(const CollisionSwitch&) = delete;
    CollisionSwitch& operator=(const CollisionSwitch&) = delete;
    CollisionSwitch& operator=(bool on);
    operator bool() const { return on_; }

  private:
    CharacterController& owner_;
    bool on_ = true;
};

class CharacterController : public Collider {
  public:
    VolumeSetting<Vec3> center{*this, {}};
    VolumeSetting<float> radius{*this, 0.5f};
    VolumeSetting<float> height{*this, 2.0f};
    // Off: other bodies pass through this one and it is in no contacts. Its own moves still
    // collide.
    CollisionSwitch detectCollisions{*this};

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
    friend class CollisionSwitch;
    Vec3 velocity_;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace dh
