#pragma once
// Base of every physics volume. A volume follows its object's world transform (position,
// rotation, lossy scale) and takes part while it is enabled and its object is active in the
// hierarchy. It joins its world's PhysicsWorld at creation.
//
// Switching a volume off ends its contacts at once, whichever way: its enabled flag (through any
// reference), its object or an ancestor going inactive, a controller's detectCollisions. So an
// off-and-on between two fixed steps begins new contacts: a blade switched twice in one frame by
// animation events still lands its second hit.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/physics/world_shape.h"

namespace dh {

// What shapes a volume in its object's frame; the fields a kind has no use for stay zero.
struct VolumeSettings {
    Vec3 center;
    Vec3 size;
    float radius = 0;
    float height = 0;
    int axis = 0;
    bool operator==(const VolumeSettings&) const = default;
};

class Collider : public Component {
  public:
    // A trigger reports contacts and never blocks movement; a solid volume blocks movement
    // controllers and reports contacts with triggers.
    bool isTrigger = false;

    void Awake() final;
    void OnActiveAndEnabledChanged() final;

    // The volume in world space, from the transform as it is now.
    virtual WorldShape WorldVolume() const = 0;
    // The inputs of WorldVolume besides the transform: the same settings on the same transform
    // give the same volume, which lets a fixed step skip volumes that stood still.
    virtual VolumeSettings Settings() const = 0;
    // Whether other volumes see this one now: in contacts and as an obstacle to movement.
    virtual bool TakesPartInContacts() const { return isActiveAndEnabled(); }
    virtual bool IsTriggerVolume() const { return isTrigger; }

  protected:
    // Ends every contact of this volume now; the next fixed step tests it afresh.
    void LeaveContacts();

  private:
    friend class PhysicsWorld;
    uint32_t physicsSerial_ = 0;  // given at registration; 0 before
    uint32_t timesLeft_ = 0;      // how often LeaveContacts ran
};

}  // namespace dh
