#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace dh {

void Collider::Awake() {
    PhysicsWorld::Of(world()).Register(*this);
}

}  // namespace dh
