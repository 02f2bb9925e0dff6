#pragma once
// Box geometry for keeping the line of sight to the followed fighter clear (sight_cutaway.h):
// a turned box's bounds along the world axes and whether a segment passes through a box.

#include "platform/math/vec.h"

namespace dh {

// The half extents, along the world axes, of a box of half extents `half` turned by `rotation`.
Vec3 TurnedHalfExtents(Quat rotation, Vec3 half);
// Whether the segment a..b passes through the axis-aligned box centre ± half.
bool SegmentCrossesBox(Vec3 a, Vec3 b, Vec3 centre, Vec3 half);

}  // namespace dh
