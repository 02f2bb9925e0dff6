/*
 * Tests whether a segment meets an axis-aligned box; a turned box is first replaced by the
 * world-axis bounds that enclose it.
 */
#include "platform/render/sight_line.h"

#include <algorithm>
#include <cmath>

namespace dh {

Vec3 TurnedHalfExtents(Quat rotation, Vec3 half) {
    const Vec3 x = rotation * Vec3{half.x, 0, 0}, y = rotation * Vec3{0, half.y, 0},
               z = rotation * Vec3{0, 0, half.z};
    // Each turned half edge adds its reach: a cube of half size 1 turned 45 degrees about y
    // reaches 0.71 + 0.71 = 1.41 along x.
    return {std::abs(x.x) + std::abs(y.x) + std::abs(z.x), std::abs(x.y) + std::abs(y.y) + std::abs(z.y),
            std::abs(x.z) + std::abs(y.z) + std::abs(z.z)};
}

bool SegmentCrossesBox(Vec3 a, Vec3 b, Vec3 centre, Vec3 half) {
    // Slabs: the part of the segment within each pair of faces, narrowed axis by axis.
    float from = 0, to = 1;
    const float start[3] = {a.x - centre.x, a.y - centre.y, a.z - centre.z};
    const float step[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const float extent[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        // Parallel to these two faces: there is no crossing to divide for, so the start alone
        // decides.
        if (std::abs(step[i]) < 1e-9f) {
            if (std::abs(start[i]) > extent[i]) return false;
            continue;
        }
        float t0 = (-extent[i] - start[i]) / step[i], t1 = (extent[i] - start[i]) / step[i];
        // A segment running the negative way meets the positive face first.
        if (t0 > t1) std::swap(t0, t1);
        from = std::max(from, t0);
        to = std::min(to, t1);
        if (from > to) return false;
    }
    return true;
}

}  // namespace dh
