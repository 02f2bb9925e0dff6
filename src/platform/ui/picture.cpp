/*
 * Turns pictures described as shapes into coverage masks by way of signed distances, negative
 * inside. The shape functions fill a PictureShape, whose Distance picks the formula for its kind.
 * A layer folds those distances into one, and RasterizeLayer samples it at each pixel centre and
 * turns it into a byte.
 */
#include "platform/ui/picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace dh {

namespace {

float Dot2(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length2(Vec2 v) {
    return std::sqrt(Dot2(v, v));
}

// Turns the point into the box's own axes and folds it into one quadrant, then measures to a box
// shrunk by the corner radius. With half size (0.3, 0.2) and radius 0.05, a point 0.4 to the right
// gives 0.15 - 0.05 = 0.1.
float BoxDistance(Vec2 p, const PictureShape& s) {
    const float c = std::cos(-s.angle), sn = std::sin(-s.angle);
    const Vec2 d = p - s.a;
    const Vec2 q{std::abs(d.x * c - d.y * sn), std::abs(d.x * sn + d.y * c)};
    const float r = std::min(s.radius, std::min(s.b.x, s.b.y));
    const Vec2 e{q.x - (s.b.x - r), q.y - (s.b.y - r)};
    const Vec2 outside{std::max(e.x, 0.0f), std::max(e.y, 0.0f)};
    return Length2(outside) + std::min(std::max(e.x, e.y), 0.0f) - r;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b, float halfThickness) {
    const Vec2 pa = p - a, ba = b - a;
    const float len = Dot2(ba, ba);
    // `len` is the squared length. A segment whose ends coincide becomes a circle instead of
    // dividing by zero.
    const float h = len > 0 ? Clamp01(Dot2(pa, ba) / len) : 0;
    return Length2(pa - ba * h) - halfThickness;
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    // Too few corners to enclose anything: as a shape it covers nothing, as a cut it removes
    // nothing.
    if (v.size() < 3) return std::numeric_limits<float>::max();
    float d = Dot2(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * Clamp01(Dot2(w, e) / Dot2(e, e));
        d = std::min(d, Dot2(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Flips once per edge crossed by a ray from `p` towards +x, so either winding works.
        // Counting just one end of each edge as level with `p` keeps a shared corner from counting
        // twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

float RingDistance(Vec2 p, const PictureShape& s) {
    const Vec2 d = p - s.a;
    // Equal ends must be caught here, as their span below would be 0.
    if (s.from == s.to) return std::abs(Length2(d) - s.radius) - s.width;
    // Wrapping lets an arc pass through angle 0: from 3/2 pi to 1/2 pi gives a span of pi.
    const float span = std::fmod(s.to - s.from + 4 * kPi, 2 * kPi);
    const float at = std::fmod(std::atan2(d.y, d.x) - s.from + 4 * kPi, 2 * kPi);
    if (at <= span) return std::abs(Length2(d) - s.radius) - s.width;
    // Past either end of the arc: round caps.
    const Vec2 start = s.a + Vec2{std::cos(s.from), std::sin(s.from)} * s.radius;
    const Vec2 end = s.a + Vec2{std::cos(s.to), std::sin(s.to)} * s.radius;
    return std::min(Length2(p - start), Length2(p - end)) - s.width;
}

}  // namespace

float PictureShape::Distance(Vec2 p) const {
    switch (kind) {
        case Kind::Circle:
            return Length2(p - a) - radius;
        case Kind::Box:
            return BoxDistance(p, *this);
        case Kind::Segment:
            return SegmentDistance(p, a, b, radius);
        case Kind::Polygon:
            return PolygonDistance(p, points);
        case Kind::Ring:
            return RingDistance(p, *this);
    }
    return std::numeric_limits<float>::max();
}

namespace shape {

PictureShape Circle(Vec2 centre, float radius) {
    PictureShape s;
    s.kind = PictureShape::Kind::Circle;
    s.a = centre;
    s.radius = radius;
    return s;
}

PictureShape Box(Vec2 centre, Vec2 halfSize, float cornerRadius, float angle) {
    PictureShape s;
    s.kind = PictureShape::Kind::Box;
    s.a = centre;
    s.b = halfSize;
    s.radius = cornerRadius;
    s.angle = angle;
    return s;
}

// The half thickness travels in `radius`, which also rounds the ends.
PictureShape Segment(Vec2 a, Vec2 b, float halfThickness) {
    PictureShape s;
    s.kind = PictureShape::Kind::Segment;
    s.a = a;
    s.b = b;
    s.radius = halfThickness;
    return s;
}

PictureShape Polygon(std::vector<Vec2> points) {
    PictureShape s;
    s.kind = PictureShape::Kind::Polygon;
    s.points = std::move(points);
    return s;
}

PictureShape Ring(Vec2 centre, float radius, float halfWidth, float from, float to) {
    PictureShape s;
    s.kind = PictureShape::Kind::Ring;
    s.a = centre;
    s.radius = radius;
    s.width = halfWidth;
    s.from = from;
    s.to = to;
    return s;
}

}  // namespace shape

float PictureLayer::Distance(Vec2 p) const {
    float d = std::numeric_limits<float>::max();
    for (const PictureShape& s : shapes) d = std::min(d, s.Distance(p));
    // Cuts come after the whole union, so a cut bites into every shape of the layer whatever their
    // order.
    for (const PictureShape& s : cuts) d = std::max(d, -s.Distance(p));
    return d;
}

void RasterizeLayer(const PictureLayer& layer, int size, std::span<uint8_t> out, int stride) {
    if (size <= 0) return;
    const float pixel = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
            // A pixel-wide ramp across the edge.
            const float coverage = Clamp01(0.5f - layer.Distance(p) / pixel);
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x);
            // Pixels past the end of `out` are dropped.
            if (at < out.size()) out[at] = static_cast<uint8_t>(std::lround(coverage * 255.0f));
        }
}

}  // namespace dh
