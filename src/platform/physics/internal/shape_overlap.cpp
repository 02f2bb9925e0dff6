#include "platform/physics/internal/shape_overlap.h"

#include "platform/physics/internal/closest_points.h"

namespace dh {

namespace {
constexpr float kParallelAxis = 1e-6f;

bool BoxesOverlap(const WorldShape& p, const WorldShape& q) {
    // Separating axes: the three face normals of each box and the nine edge cross products.
    Vec3 t = q.center - p.center;
    auto separated = [&](Vec3 axis) {
        float len2 = axis.LengthSquared();
        if (len2 < kParallelAxis) return false;  // parallel edges: covered by the face axes
        float rp = 0, rq = 0;
        for (int k = 0; k < 3; ++k) {
            rp += Axis(p.half, k) * std::fabs(Dot(p.axis[k], axis));
            rq += Axis(q.half, k) * std::fabs(Dot(q.axis[k], axis));
        }
        return std::fabs(Dot(t, axis)) > rp + rq + kSurfaceTolerance * std::sqrt(len2);
    };
    for (int i = 0; i < 3; ++i)
        if (separated(p.axis[i]) || separated(q.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Cross(p.axis[i], q.axis[j]))) return false;
    return true;
}

bool RoundedTouchesBox(const WorldShape& rounded, const WorldShape& box) {
    const Vec3 a = box.ToBoxLocal(rounded.a);
    const Vec3 b = rounded.b == rounded.a ? a : box.ToBoxLocal(rounded.b);
    // The closest approach is never farther than an end, so an end within reach settles it just as
    // the full search would (a body touched by a blade often has one inside it).
    if (WithinSquared(BoxDistanceSquared(a, box.half), rounded.radius) ||
        WithinSquared(BoxDistanceSquared(b, box.half), rounded.radius))
        return true;
    return WithinSquared(ClosestSegmentBox(a, b, box.half).distanceSquared, rounded.radius);
}
}  // namespace

bool Overlaps(const WorldShape& x, const WorldShape& y) {
    if (x.kind == ShapeKind::Box && y.kind == ShapeKind::Box) return BoxesOverlap(x, y);
    if (x.kind == ShapeKind::Box) return Overlaps(y, x);
    if (y.kind == ShapeKind::Box) return RoundedTouchesBox(x, y);
    const float reach = x.radius + y.radius;
    if ((x.b - x.a).LengthSquared() <= kNoLength)
        return WithinSquared(PointSegmentDistanceSquared(x.a, y.a, y.b), reach);
    return WithinSquared(ClosestSegmentSegment(x.a, x.b, y.a, y.b).distanceSquared, reach);
}

bool Contains(const WorldShape& shape, Vec3 point) {
    if (shape.kind == ShapeKind::Rounded) {
        Vec3 onCore = Lerp(shape.a, shape.b, ClosestParamOnSegment(shape.a, shape.b, point));
        return WithinSquared((point - onCore).LengthSquared(), shape.radius);
    }
    Vec3 local = shape.ToBoxLocal(point);
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Axis(local, i)) > Axis(shape.half, i) + kSurfaceTolerance) return false;
    return true;
}

Penetration PenetrationOf(const WorldShape& mover, const WorldShape& solid, Vec3 fallback) {
    Penetration out;
    if (solid.kind == ShapeKind::Rounded) {
        SegmentPairPoints c = ClosestSegmentSegment(mover.a, mover.b, solid.a, solid.b);
        float reach = mover.radius + solid.radius;
        if (c.distanceSquared >= reach * reach) return out;
        float d = std::sqrt(c.distanceSquared);
        out.hit = true;
        out.depth = reach - d;
        out.normal = d > 1e-6f ? (c.onFirst - c.onSecond) / d : fallback;
        return out;
    }
    Vec3 la = solid.ToBoxLocal(mover.a), lb = solid.ToBoxLocal(mover.b);
    SegmentBoxPoints c = ClosestSegmentBox(la, lb, solid.half);
    float r = mover.radius;
    // A mover of no radius inside the box is at distance 0 too: it still has to get out.
    if (c.distanceSquared >= r * r && c.distanceSquared > 0) return out;
    out.hit = true;
    if (c.distanceSquared > 1e-12f) {
        float d = std::sqrt(c.distanceSquared);
        out.depth = r - d;
        Vec3 localNormal = (c.onSegment - c.onBox) / d;
        out.normal =
            solid.axis[0] * localNormal.x + solid.axis[1] * localNormal.y + solid.axis[2] * localNormal.z;
        return out;
    }
    // The core is inside the box: leave through the face that needs the shortest move of the whole
    // segment plus radius.
    out.depth = -1;
    for (int i = 0; i < 3; ++i) {
        float h = Axis(solid.half, i);
        float lo = std::fmin(Axis(la, i), Axis(lb, i)), hi = std::fmax(Axis(la, i), Axis(lb, i));
        float outPositive = h + r - lo, outNegative = h + r + hi;
        if (out.depth < 0 || outPositive < out.depth) {
            out.depth = outPositive;
            out.normal = solid.axis[i];
        }
        if (outNegative < out.depth) {
            out.depth = outNegative;
            out.normal = -solid.axis[i];
        }
    }
    return out;
}

}  // namespace dh
