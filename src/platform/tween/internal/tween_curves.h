#pragma once
// The shapes tweens follow, as pure functions of progress u in [0, 1].

#include "platform/math/vec.h"

namespace dh {

// Decelerating: fast at first, gentle arrival. 0 at 0, 1 at 1.
float EaseOutQuad(float u);

// Offset from the start value of a punch at progress u: `vibrato` full oscillations whose size
// falls linearly from `punch` to nothing. The swings back past the start are `elasticity` (0..1)
// times as large as the swings towards the punch. Exactly zero at u = 0 and u = 1.
Vec3 PunchOffset(Vec3 punch, float u, int vibrato, float elasticity);

}  // namespace dh
