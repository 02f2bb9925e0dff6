#pragma once
// Base of every physics volume. A volume follows its object's world transform (position,
// rotation, lossy scale) and takes part while it is enabled and its object is active in the
// hierarchy; on/off is sampled at each fixed step. It joins its world's PhysicsWorld at creation.

#include "platform/core/component.h"
#include "platform/physics/world_shape.h"

namespace dh {

class Collider : public Component {
  public:
    // A trigger reports contacts and never blocks movement; a solid volume blocks movement
    // controllers and reports contacts with triggers.
    bool isTrigger = false;

    void Awake() final;

    // The volume in world space, from the transform as it is now.
    virtual WorldShape WorldVolume() const = 0;
    // Whether other volumes see this one now: in contacts and as an obstacle to movement.
    virtual bool TakesPartInContacts() const { return isActiveAndEnabled(); }
    virtual bool IsTriggerVolume() const { return isTrigger; }
};

}  // namespace dh
