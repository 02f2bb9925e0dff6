#include "platform/physics/collider.h"

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace dh {

void Collider::Awake() {
    PhysicsWorld::Of(world()).Register(*this);
}

void Collider::OnActiveAndEnabledChanged() {
    if (!isActiveAndEnabled()) LeaveContacts();
}

void Collider::LeaveContacts() {
    ++timesLeft_;
    if (physicsSerial_ == 0) return;
    if (PhysicsWorld* physics = world().GetSystem<PhysicsWorld>()) physics->EndContactsOf(*this);
}

}  // namespace dh
