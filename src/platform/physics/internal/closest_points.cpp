#include "platform/physics/internal/closest_points.h"

#include <utility>

#include "platform/physics/world_shape.h"

namespace dh {

namespace {
constexpr float kTiny = kNoLength;

Vec3 ClampToBox(Vec3 p, Vec3 h) {
    return {Clamp(p.x, -h.x, h.x), Clamp(p.y, -h.y, h.y), Clamp(p.z, -h.z, h.z)};
}
}  // namespace

float ClosestParamOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 d = b - a;
    float len2 = d.LengthSquared();
    if (len2 <= kTiny) return 0;
    return Clamp01(Dot(p - a, d) / len2);
}

SegmentPairPoints ClosestSegmentSegment(Vec3 a1, Vec3 b1, Vec3 a2, Vec3 b2) {
    Vec3 d1 = b1 - a1, d2 = b2 - a2, r = a1 - a2;
    float a = d1.LengthSquared(), e = d2.LengthSquared(), f = Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        // both are points
    } else if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        float c = Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            float bb = Dot(d1, d2);
            float denom = a * e - bb * bb;
            // Parallel segments: any s works, the fix-up below finds the matching t.
            s = denom > 1e-7f * a * e ? Clamp01((bb * f - c * e) / denom) : 0.0f;
            t = (bb * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((bb - c) / a);
            }
        }
    }
    Vec3 p = a1 + d1 * s, q = a2 + d2 * t;
    return {p, q, (p - q).LengthSquared()};
}

SegmentBoxPoints ClosestSegmentBox(Vec3 a, Vec3 b, Vec3 half) {
    // The squared distance along the segment is a sum of per-axis terms, each quadratic or zero
    // between the parameters where the segment crosses a face plane: minimise every piece exactly.
    Vec3 d = b - a;
    // A point (a sphere's core): what the pieces below come to when the segment has no length.
    if (d.x == 0 && d.y == 0 && d.z == 0) return {a, ClampToBox(a, half), BoxDistanceSquared(a, half)};
    float cuts[8] = {0, 1};
    int n = 2;
    for (int i = 0; i < 3; ++i) {
        float di = Axis(d, i), ai = Axis(a, i), hi = Axis(half, i);
        if (std::fabs(di) <= kTiny) continue;
        for (float plane : {hi, -hi}) {
            float t = (plane - ai) / di;
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    for (int i = 1; i < n; ++i)  // at most eight: an insertion sort
        for (int k = i; k > 0 && cuts[k] < cuts[k - 1]; --k) std::swap(cuts[k], cuts[k - 1]);

    float bestT = 0, best = BoxDistanceSquared(a, half);
    for (int k = 0; k + 1 < n; ++k) {
        float t0 = cuts[k], t1 = cuts[k + 1];
        if (t1 <= t0) continue;
        Vec3 mid = a + d * (0.5f * (t0 + t1));
        float qa = 0, qb = 0;  // the piece is qa t^2 + qb t + const
        for (int i = 0; i < 3; ++i) {
            float x = Axis(mid, i), hi = Axis(half, i), di = Axis(d, i), ai = Axis(a, i);
            if (x > hi) {
                qa += di * di;
                qb += 2 * di * (ai - hi);
            } else if (x < -hi) {
                qa += di * di;
                qb += 2 * di * (ai + hi);
            }
        }
        float t = qa > kTiny ? Clamp(-qb / (2 * qa), t0, t1) : t0;
        float dist = BoxDistanceSquared(a + d * t, half);
        if (dist < best) {
            best = dist;
            bestT = t;
        }
    }
    float end = BoxDistanceSquared(b, half);
    if (end < best) {
        best = end;
        bestT = 1;
    }
    Vec3 p = a + d * bestT;
    return {p, ClampToBox(p, half), best};
}

}  // namespace dh
