#include "platform/physics/character_controller.h"

#include <algorithm>
#include <utility>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/internal/capsule_slide.h"
#include "platform/physics/physics_world.h"

namespace dh {

namespace {
// How close above the floor the capsule's bottom still counts as standing on it.
constexpr float kGroundSkin = 0.08f;
}  // namespace

CollisionSwitch& CollisionSwitch::operator=(bool on) {
    const bool wasOn = std::exchange(on_, on);
    if (wasOn && !on) owner_.LeaveContacts();
    if (!wasOn && on) owner_.NoteChanged();
    return *this;
}

WorldShape CharacterController::WorldVolume() const {
    return CapsuleVolume(WorldPose::Of(transform()), center, radius, height, 1, true);
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    velocity_ = Vec3::Zero();
    flags_ = CollisionFlags::None;
    if (!isActiveAndEnabled() || !IsFinite(motion)) return flags_;
    WorldShape start = WorldVolume();
    if (!start.IsFinite()) return flags_;

    PhysicsWorld& physics = PhysicsWorld::Of(world());
    // Everything the capsule can touch on its way; sliding may carry it sideways, but never
    // farther than the motion's length.
    Aabb reach = start.Bounds().Merged(start.Moved(motion).Bounds(), motion.Length() + 0.01f);

    SlideResult slid = SlideCapsule(start, motion, physics.ObstaclesFor(*this, reach));
    transform().SetPosition(transform().position() + slid.displacement);

    flags_ = slid.flags;
    float dt = world().time().deltaTime();
    velocity_ = dt > 0 ? slid.displacement / dt : Vec3::Zero();
    float bottom = std::min(start.a.y, start.b.y) + slid.displacement.y - start.radius;
    grounded_ = HasFlag(flags_, CollisionFlags::Below) || bottom <= physics.groundHeight() + kGroundSkin;
    return flags_;
}

}  // namespace dh
