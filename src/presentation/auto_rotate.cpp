/*
 * Applies two per-second offsets, scaled by the frame's time, to the object's transform.
 */
#include "presentation/auto_rotate.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace dh {

void AutoRotate::Update() {
    const float dt = world().time().deltaTime();
    Transform& t = transform();

    const Vec3 move = moveScale.offset * dt;
    t.Translate(moveScale.rotationSpace == RotData::Space::Self ? t.rotation() * move : move);

    // At 90 degrees per second, a 0.02 s frame turns the object by 1.8 degrees.
    const Vec3 turn = rotateScale.offset * dt;
    if (rotateScale.rotationSpace == RotData::Space::Self)
        t.Rotate(turn);
    else
        t.SetRotation(Quat::Euler(turn) * t.rotation());
}

}  // namespace dh
