/*
 * Builds low-poly pieces as flat polygons and joins them into one indexed triangle mesh. Each
 * piece method computes corners in its own piece space and hands them to Face with a point inside
 * the solid. Face drops repeated corners, works out the normal, turns the winding outward, applies
 * the place and appends vertices and triangles to the shared mesh. Pieces can therefore be added
 * in any order, and a shape that narrows to a point needs no special triangles.
 */
#include "platform/render/built_mesh.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {

constexpr float kTwoPi = 6.28318531f;

Vec3 Place(const PiecePlace& at, Vec3 p) {
    return at.position + at.rotation * p;
}

}  // namespace

// Compares squared lengths and takes one root at the end. The step of 6 skips over each vertex's
// normal, and an empty mesh gives 0.
float BuiltMesh::Radius() const {
    float r2 = 0;
    for (size_t i = 0; i + 5 < vertices.size(); i += 6)
        r2 = std::max(r2, vertices[i] * vertices[i] + vertices[i + 1] * vertices[i + 1] +
                              vertices[i + 2] * vertices[i + 2]);
    return std::sqrt(r2);
}

// Returns the index of the vertex just appended. Face relies on successive calls giving successive
// indices.
uint16_t MeshBuilder::Vertex(Vec3 p, Vec3 n) {
    mesh_.vertices.insert(mesh_.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    return static_cast<uint16_t>(mesh_.vertexCount() - 1);
}

// `inside` is a point the face looks away from (the piece's axis or centre, in piece space): the
// corners are turned round when they were given the other way, so a piece's faces always point
// out whichever way its code lists them. Corners that repeat (a loft closing in a point) are dropped.
void MeshBuilder::Face(const PiecePlace& at, const Vec3* in, int count, Vec3 inside) {
    Vec3 corners[kMaxCorners];
    int n = 0;
    for (int k = 0; k < count; ++k) {
        bool repeat = false;
        // Corners closer than about 1e-6 count as the same one, so a quad whose top edge has
        // shrunk to a point goes on as a triangle.
        for (int i = 0; i < n; ++i) repeat = repeat || (corners[i] - in[k]).LengthSquared() < 1e-12f;
        if (!repeat && n < kMaxCorners) corners[n++] = in[k];
    }
    // Fewer than three distinct corners enclose no area, such as the end cap of a loft that closes
    // in a point.
    if (n < 3) return;
    // Newell's normal: the sum over the edges, sound for any flat polygon even with a short edge.
    Vec3 normal{};
    for (int i = 0; i < n; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % n];
        normal =
            normal + Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    // Three or more distinct corners can still lie on one line, as in a loft section with
    // thickness but no width. They have no normal to normalize, so the face is left out.
    if (normal.LengthSquared() < 1e-14f) return;
    Vec3 middle{};
    for (int i = 0; i < n; ++i) middle = middle + corners[i];
    middle = middle * (1.0f / static_cast<float>(n));
    // A negative dot product means the normal points towards the inside. Winding and normal are
    // flipped together so that they keep agreeing.
    if (Dot(normal, middle - inside) < 0) {
        std::reverse(corners, corners + n);
        normal = normal * -1.0f;
    }
    const Vec3 worldNormal = (at.rotation * normal).Normalized();
    // The corners go in back to back, so corner i has index first + i. A quad adds 4 vertices and
    // 6 indices: 0 1 2 and 0 2 3, counted from first.
    const uint16_t first = Vertex(Place(at, corners[0]), worldNormal);
    for (int i = 1; i < n; ++i) Vertex(Place(at, corners[i]), worldNormal);
    // A fan from the first corner: the corners share their vertices.
    for (int i = 1; i + 1 < n; ++i)
        mesh_.indices.insert(mesh_.indices.end(),
                             {first, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1)});
}

MeshBuilder& MeshBuilder::Box(Vec3 h, PiecePlace at) {
    // Tapered stands on y = 0, so the foot is lowered by h.y along the piece's own turned axis.
    // With h.y = 0.5 the box is 1 high and runs from -0.5 to 0.5 about the place.
    return Tapered({h.x, h.z}, {h.x, h.z}, 2 * h.y, {Place(at, {0, -h.y, 0}), at.rotation});
}

MeshBuilder& MeshBuilder::Tapered(Vec2 b, Vec2 t, float height, PiecePlace at) {
    const Vec3 lo[4] = {{-b.x, 0, -b.y}, {b.x, 0, -b.y}, {b.x, 0, b.y}, {-b.x, 0, b.y}};
    const Vec3 hi[4] = {{-t.x, height, -t.y}, {t.x, height, -t.y}, {t.x, height, t.y}, {-t.x, height, t.y}};
    const Vec3 centre{0, height * 0.5f, 0};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        Face(at, {lo[i], lo[j], hi[j], hi[i]}, centre);
    }
    Face(at, {lo[0], lo[1], lo[2], lo[3]}, centre);
    Face(at, {hi[0], hi[1], hi[2], hi[3]}, centre);
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<LoftStation>& s, PiecePlace at) {
    auto ring = [](const LoftStation& st, Vec3 out[4]) {
        out[0] = {st.x + st.halfWidth, 0, st.z};
        out[1] = {st.x, st.halfThickness, st.z};
        out[2] = {st.x - st.halfWidth, 0, st.z};
        out[3] = {st.x, -st.halfThickness, st.z};
    };
    for (size_t k = 0; k + 1 < s.size(); ++k) {
        Vec3 a[4], b[4];
        ring(s[k], a);
        ring(s[k + 1], b);
        // The midpoint between the two sections lies inside this segment even when the blade
        // curves, so each segment is oriented by its own axis.
        const Vec3 axis{(s[k].x + s[k + 1].x) * 0.5f, 0, (s[k].z + s[k + 1].z) * 0.5f};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            Face(at, {a[i], a[j], b[j], b[i]}, axis);
        }
    }
    if (s.size() >= 2) {
        Vec3 a[4], b[4];
        ring(s.front(), a);
        ring(s.back(), b);
        // A cap is flat, so its inside point is taken one unit into the solid along z: the first
        // cap faces -z and the last +z. This counts on stations listed with rising z.
        Face(at, {a[0], a[1], a[2], a[3]}, {s.front().x, 0, s.front().z + 1});
        Face(at, {b[0], b[1], b[2], b[3]}, {s.back().x, 0, s.back().z - 1});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float bottom, float top, float height, int sides, PiecePlace at) {
    // The upper limit matches the fixed corner arrays here and in Face.
    sides = std::clamp(sides, 3, kMaxCorners);
    const Vec3 centre{0, height * 0.5f, 0};
    auto corner = [&](int i, float r, float y) {
        // The modulo brings the corner after the last back to exactly the first, so the side
        // closes without a rounding gap.
        const float a = kTwoPi * static_cast<float>(i % sides) / static_cast<float>(sides);
        return Vec3{std::sin(a) * r, y, std::cos(a) * r};
    };
    Vec3 foot[kMaxCorners], head[kMaxCorners];
    for (int i = 0; i < sides; ++i) {
        Face(at,
             {corner(i, bottom, 0), corner(i + 1, bottom, 0), corner(i + 1, top, height),
              corner(i, top, height)},
             centre);
        foot[i] = corner(i, bottom, 0);
        head[i] = corner(i, top, height);
    }
    if (bottom > 0) Face(at, foot, sides, centre);
    if (top > 0) Face(at, head, sides, centre);
    return *this;
}

MeshBuilder& MeshBuilder::Ball(Vec3 radii, int rings, int sides, PiecePlace at) {
    rings = std::max(rings, 2);
    // No upper limit is needed, as each face has at most four corners. At the poles the quads
    // shrink to triangles: 2 rings of 4 sides give 8 triangles.
    sides = std::max(sides, 3);
    auto point = [&](int ring, int side) {
        const float polar = 3.14159265f * static_cast<float>(ring) / static_cast<float>(rings);
        const float a = kTwoPi * static_cast<float>(side % sides) / static_cast<float>(sides);
        return Vec3{std::sin(polar) * std::sin(a) * radii.x, std::cos(polar) * radii.y,
                    std::sin(polar) * std::cos(a) * radii.z};
    };
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < sides; ++i)
            Face(at, {point(r, i), point(r, i + 1), point(r + 1, i + 1), point(r + 1, i)}, {});
    return *this;
}

MeshBuilder& MeshBuilder::Disc(float radius, int sides, PiecePlace at) {
    sides = std::clamp(sides, 3, kMaxCorners);
    Vec3 rim[kMaxCorners];
    for (int i = 0; i < sides; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        rim[i] = {std::sin(a) * radius, 0, std::cos(a) * radius};
    }
    // The inside point below the disc makes its single face look up along the piece's +y.
    Face(at, rim, sides, {0, -1, 0});
    return *this;
}

}  // namespace dh
