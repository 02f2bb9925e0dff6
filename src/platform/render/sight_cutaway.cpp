#include "platform/render/sight_cutaway.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sight_line.h"

namespace dh {

namespace {

// The chest, as a share of the fighter's height.
constexpr float kChest = 0.6f;
// The line stops this far short of the fighter, is this much wider than a line, and what stands
// in it is cut down to this height.
constexpr float kClearance = 0.6f, kMargin = 0.25f, kStub = 0.4f;
// A shape whose foot is at most this far above the fighter's feet stands on the floor.
constexpr float kOnFloor = 0.3f;

Vec3 Mul(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

Vec3 SightPoint(Vec3 feet, float height) {
    return feet + Vec3{0, height * kChest, 0};
}

SightLine SightLineTo(Vec3 eye, Vec3 feet, float height) {
    const Vec3 chest = SightPoint(feet, height);
    const Vec3 back = eye - chest;
    const float length = back.Length();
    return {eye, length > kClearance ? chest + back * (kClearance / length) : eye, feet.y};
}

SightCut CutForSight(const SightLine& line, SightShape& shape) {
    if (shape.mesh == PrimitiveMesh::Plane) return SightCut::Whole;
    const bool round = shape.mesh != PrimitiveMesh::Box;
    const Vec3 s = shape.size;
    const float tall = shape.mesh == PrimitiveMesh::Sphere ? s.x : s.y;
    const Vec3 local = Mul(shape.scale, round ? Vec3{s.x, tall, s.x} : s) * 0.5f;
    const Vec3 half =
        TurnedHalfExtents(shape.rotation, {std::abs(local.x), std::abs(local.y), std::abs(local.z)});
    const float bottom = shape.position.y - half.y;
    const bool upright = shape.mesh == PrimitiveMesh::Box || shape.mesh == PrimitiveMesh::Cylinder;
    const bool standing = upright && bottom <= line.floor + kOnFloor;
    // What stands on the floor is cut when the line passes through it; what hangs or sits higher
    // (a wall's coping, its banners) when the line passes over its footprint, so it goes with the
    // wall under it.
    Vec3 bounds = half + Vec3{kMargin, kMargin, kMargin};
    if (!standing) bounds.y = 1e4f;
    if (!SegmentCrossesBox(line.from, line.to, shape.position, bounds)) return SightCut::Whole;
    if (!standing) return SightCut::Hidden;
    if (half.y * 2 > kStub) {
        shape.size.y = kStub / std::max(std::abs(shape.scale.y), 1e-4f);
        shape.position.y = bottom + kStub * 0.5f;
    }
    return SightCut::Stub;
}

}  // namespace dh
