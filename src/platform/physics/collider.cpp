/*
 * Connects a volume's lifecycle and setting changes to its world's PhysicsWorld. Awake registers
 * it; later changes queue it for testing, and switching off also ends its contacts at once. A zero
 * serial means not yet registered, so those calls then leave the physics world alone.
 */
#include "platform/physics/collider.h"

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace dh {

void NoteSettingChanged(Collider& volume) {
    volume.NoteChanged();
}

Collider::Refreshed Collider::RefreshVolume(WorldShape& shape) const {
    const WorldShape fresh = WorldVolume();
    if (!fresh.IsFinite()) return Refreshed::Broken;
    if (SameVolume(fresh, shape)) return Refreshed::Same;
    shape = fresh;
    return Refreshed::Changed;
}

void Collider::Awake() {
    PhysicsWorld::Of(world()).Register(*this);
}

// Asks the virtual test rather than the enabled state, so a controller enabled with
// detectCollisions off still leaves its contacts.
void Collider::OnActiveAndEnabledChanged() {
    if (TakesPartInContacts())
        NoteChanged();
    else
        LeaveContacts();
}

void Collider::OnMarkedDestroyed() {
    if (physicsSerial_ == 0) return;
    if (PhysicsWorld* physics = world().GetSystem<PhysicsWorld>()) physics->Forget(*this);
}

void Collider::LeaveContacts() {
    ++timesLeft_;
    if (physicsSerial_ == 0) return;
    if (PhysicsWorld* physics = world().GetSystem<PhysicsWorld>()) {
        physics->EndContactsOf(*this);
        physics->Queue(*this);
    }
}

void Collider::NoteChanged() {
    if (physicsSerial_ == 0) return;
    if (PhysicsWorld* physics = world().GetSystem<PhysicsWorld>()) physics->Queue(*this);
}

}  // namespace dh
