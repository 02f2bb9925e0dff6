/*
 * Finds the distance and surface normal where a ray enters a rounded shape or an oriented box, and
 * tests whether a ray meets an axis-aligned box at all. A rounded shape is split into end spheres
 * and a cylinder side, and the nearest acceptable hit wins. Both kinds of box are cut into three
 * slabs, and the ray is inside while it is within all of them. The sphere and cylinder formulas
 * leave out the direction's squared length, so they hold only for a unit direction.
 */
#include "platform/physics/internal/ray_shape.h"

#include <utility>

#include "platform/physics/internal/closest_points.h"

namespace dh {

namespace {
constexpr float kTiny = 1e-12f;

// Nearest non-negative entry into a sphere, or a negative value.
float EnterSphere(Vec3 center, float radius, Vec3 origin, Vec3 dir) {
    Vec3 oc = origin - center;
    float b = Dot(dir, oc), c = oc.LengthSquared() - radius * radius;
    // A quarter of the quadratic's discriminant. A centre 5 ahead with radius 1 gives b = -5, c =
    // 24 and h = 1, so the entry is at 5 - 1 = 4.
    float h = b * b - c;
    if (h < 0) return -1;
    return -b - std::sqrt(h);
}

// Nearest entry through the side of the capsule's cylinder (between the end caps), or negative.
float EnterCylinderSide(Vec3 a, Vec3 b, float radius, Vec3 origin, Vec3 dir) {
    Vec3 ba = b - a, oa = origin - a;
    float baba = Dot(ba, ba), bard = Dot(ba, dir), baoa = Dot(ba, oa);
    float qa = baba - bard * bard;
    if (qa <= kTiny * baba) return -1;  // along the axis: only the caps can be met
    float qb = baba * Dot(dir, oa) - baoa * bard;
    float qc = baba * oa.LengthSquared() - baoa * baoa - radius * radius * baba;
    float h = qb * qb - qa * qc;
    if (h < 0) return -1;
    float t = (-qb - std::sqrt(h)) / qa;
    float along = baoa + t * bard;
    // `along` is the hit's position on the axis scaled by baba, so 0 and baba are the two ends; a
    // hit beyond them is left to the end spheres.
    return along > 0 && along < baba ? t : -1;
}

std::optional<RayEntry> EnterRounded(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDistance) {
    if (s.radius <= 1e-6f) return std::nullopt;
    float best = -1;
    auto consider = [&](float t) {
        // A miss arrives as a negative t and is dropped here, and a negative best means no hit so
        // far.
        if (t >= 0 && t <= maxDistance && (best < 0 || t < best)) best = t;
    };
    consider(EnterSphere(s.a, s.radius, origin, dir));
    // A core of no length is a single sphere, already tested, and has no side.
    if ((s.b - s.a).LengthSquared() > kTiny) {
        consider(EnterSphere(s.b, s.radius, origin, dir));
        consider(EnterCylinderSide(s.a, s.b, s.radius, origin, dir));
    }
    if (best < 0) return std::nullopt;
    Vec3 point = origin + dir * best;
    Vec3 onCore = Lerp(s.a, s.b, ClosestParamOnSegment(s.a, s.b, point));
    Vec3 normal = (point - onCore).Normalized();
    if (normal.LengthSquared() == 0) normal = -dir;
    return RayEntry{best, normal};
}

std::optional<RayEntry> EnterBox(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDistance) {
    Vec3 lo = s.ToBoxLocal(origin);
    // Only rotated, not moved, so distances along the ray are the same in the box's frame.
    Vec3 ld{Dot(dir, s.axis[0]), Dot(dir, s.axis[1]), Dot(dir, s.axis[2])};
    float enter = -1e30f, exit = 1e30f;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float o = Axis(lo, i), d = Axis(ld, i), h = Axis(s.half, i);
        if (std::fabs(d) < 1e-9f) {
            if (std::fabs(o) > h) return std::nullopt;  // parallel to this slab and outside it
            continue;
        }
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        float sign = -1;  // entering through the -h face
        // Moving towards the negative side meets the +h face first, so the order and the normal's
        // sign flip.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The ray is inside the box only once it has entered the last slab, so the latest entry
        // gives the distance and the face.
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::fmin(exit, t2);
    }
    // A negative entry means the origin is inside the box or the box lies behind, and neither
    // counts as a hit.
    if (enterAxis < 0 || enter > exit || enter < 0 || enter > maxDistance) return std::nullopt;
    return RayEntry{enter, s.axis[enterAxis] * enterSign};
}
}  // namespace

std::optional<RayEntry> RayEnter(const WorldShape& shape, Vec3 origin, Vec3 direction, float maxDistance) {
    return shape.kind == ShapeKind::Rounded ? EnterRounded(shape, origin, direction, maxDistance)
                                            : EnterBox(shape, origin, direction, maxDistance);
}

bool RayTouches(const Aabb& box, Vec3 origin, Vec3 direction, float maxDistance) {
    // Starting at 0 rather than far back lets an origin inside the box pass, while a box behind
    // gives an exit below 0 and fails.
    float enter = 0, exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float o = Axis(origin, i), d = Axis(direction, i), lo = Axis(box.min, i), hi = Axis(box.max, i);
        if (std::fabs(d) < 1e-9f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float t1 = (lo - o) / d, t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::fmax(enter, t1);
        exit = std::fmin(exit, t2);
        if (enter > exit) return false;
    }
    return true;
}

}  // namespace dh
