#pragma once
// Keeping the line of sight to the player clear: whatever stands between the camera and the point
// it follows is cut down to a low stub where it stands on the floor (a wall shows where it runs)
// or left out where it does not. Pure geometry, tested without a GL context.

#include "platform/math/vec.h"

namespace dh::gl {

// The half extents, along the world axes, of a box of half extents `half` turned by `rotation`.
Vec3 TurnedHalfExtents(Quat rotation, Vec3 half);
// Whether the segment a..b passes through the axis-aligned box centre ± half.
bool SegmentCrossesBox(Vec3 a, Vec3 b, Vec3 centre, Vec3 half);

}  // namespace dh::gl
