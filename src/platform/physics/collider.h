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
#include "platform/physics/volume_setting.h"
#include "platform/physics/world_shape.h"

namespace dh {

class Collider : public Component {
  public:
    // A trigger reports contacts and never blocks movement; a solid volume blocks movement
    // controllers and reports contacts with triggers.
    VolumeSetting<bool> isTrigger{*this, false};

    void Awake() final;
    void OnActiveAndEnabledChanged() final;
    void OnMarkedDestroyed() final;

    // The volume in world space, from the transform as it is now. It may depend only on the
    // transform and on VolumeSetting fields (and the switches), which tell the physics step when
    // they change.
    virtual WorldShape WorldVolume() const = 0;
    // After a move: puts the volume as it is now in `shape` (last written by this call or from
    // WorldVolume) and says whether that changed it; Broken (shape untouched) when the volume is
    // not finite. Kinds with a cheaper way than WorldVolume give the same numbers.
    enum class Refreshed : uint8_t { Same, Changed, Broken };
    virtual Refreshed RefreshVolume(WorldShape& shape) const;
    // A sphere on its object's origin: its unscaled radius, so a move needs only the world
    // position and scale (WorldVolume's numbers, without building the whole shape); else -1.
    virtual float PointRadius() const { return -1; }
    // Whether other volumes see this one now: in contacts and as an obstacle to movement.
    virtual bool TakesPartInContacts() const { return isActiveAndEnabled(); }
    virtual bool IsTriggerVolume() const { return isTrigger; }

  protected:
    // Ends every contact of this volume now; the next fixed step tests it afresh.
    void LeaveContacts();
    // The volume may have changed other than by a move: the next fixed step tests it.
    void NoteChanged();

  private:
    friend class PhysicsWorld;
    friend void NoteSettingChanged(Collider& volume);
    uint32_t physicsSerial_ = 0;  // given at registration; 0 before
    uint32_t timesLeft_ = 0;      // how often LeaveContacts ran
};

}  // namespace dh
