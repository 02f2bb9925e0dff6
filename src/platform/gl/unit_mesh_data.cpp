#include "platform/gl/unit_mesh_data.h"

#include <cmath>

namespace dh::gl {

namespace {

constexpr float kPi = 3.14159265f;

// Flat faces are split into a grid so lighting worked out per vertex still shows a torch's pool
// of light on the floor and walls.
constexpr int kFaceCells = 8;

struct Builder {
    MeshData data;
    uint16_t Vertex(float x, float y, float z, float nx, float ny, float nz) {
        data.vertices.insert(data.vertices.end(), {x, y, z, nx, ny, nz});
        return static_cast<uint16_t>(data.vertices.size() / 6 - 1);
    }
    void Triangle(uint16_t a, uint16_t b, uint16_t c) { data.indices.insert(data.indices.end(), {a, b, c}); }
    // A quad a b c d counter-clockwise seen from its front.
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// One face of the unit cube: normal along `axis` with `sign`, a cells x cells grid over the other
// two axes (u, w), wound so (u, w, normal) turn the right way for each sign.
void Face(Builder& b, int axis, float sign, int cells) {
    const int u = (axis + 1) % 3, w = (axis + 2) % 3;
    const float step = 1.0f / static_cast<float>(cells);
    const auto first = static_cast<uint16_t>(b.data.vertices.size() / 6);
    for (int i = 0; i <= cells; ++i)
        for (int j = 0; j <= cells; ++j) {
            float p[3], n[3] = {0, 0, 0};
            p[axis] = 0.5f * sign;
            p[u] = -0.5f + step * static_cast<float>(i);
            p[w] = -0.5f + step * static_cast<float>(j);
            n[axis] = sign;
            b.Vertex(p[0], p[1], p[2], n[0], n[1], n[2]);
        }
    const auto at = [&](int i, int j) { return static_cast<uint16_t>(first + i * (cells + 1) + j); };
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            // u x w is +axis (cyclic order), so this winding faces +axis; mirror it for -axis.
            if (sign > 0)
                b.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            else
                b.Quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
        }
}

MeshData Plane() {
    Builder b;
    Face(b, 1, 1, kFaceCells);
    // The grid lies at y = 0.5 as the cube's top; the plane is at y = 0.
    for (size_t v = 1; v < b.data.vertices.size(); v += 6) b.data.vertices[v] = 0;
    return b.data;
}

MeshData Cube(int cells) {
    Builder b;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) Face(b, axis, sign, cells);
    return b.data;
}

MeshData Sphere() {
    constexpr int kRings = 8, kSegments = 14;
    Builder b;
    for (int r = 0; r <= kRings; ++r)
        for (int s = 0; s <= kSegments; ++s) {
            const float theta = kPi * static_cast<float>(r) / kRings;
            const float phi = 2 * kPi * static_cast<float>(s) / kSegments;
            const float x = std::sin(theta) * std::cos(phi), y = std::cos(theta),
                        z = std::sin(theta) * std::sin(phi);
            b.Vertex(0.5f * x, 0.5f * y, 0.5f * z, x, y, z);
        }
    const auto at = [](int r, int s) { return static_cast<uint16_t>(r * (kSegments + 1) + s); };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // Rings run from the top down and segments from +x towards +z, so this turns outwards.
            if (r > 0) b.Triangle(at(r, s), at(r, s + 1), at(r + 1, s + 1));
            if (r < kRings - 1) b.Triangle(at(r, s), at(r + 1, s + 1), at(r + 1, s));
        }
    return b.data;
}

MeshData Cylinder() {
    constexpr int kSegments = 18;
    Builder b;
    for (int s = 0; s <= kSegments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / kSegments;
        const float x = std::cos(a), z = std::sin(a);
        b.Vertex(0.5f * x, -0.5f, 0.5f * z, x, 0, z);
        b.Vertex(0.5f * x, 0.5f, 0.5f * z, x, 0, z);
    }
    for (int s = 0; s < kSegments; ++s) {
        const auto bottom = static_cast<uint16_t>(2 * s), top = static_cast<uint16_t>(2 * s + 1);
        b.Quad(bottom, top, static_cast<uint16_t>(top + 2), static_cast<uint16_t>(bottom + 2));
    }
    for (float y : {-0.5f, 0.5f}) {
        const uint16_t centre = b.Vertex(0, y, 0, 0, 2 * y, 0);
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / kSegments;
            b.Vertex(0.5f * std::cos(a), y, 0.5f * std::sin(a), 0, 2 * y, 0);
        }
        for (int s = 0; s < kSegments; ++s) {
            const auto rim = static_cast<uint16_t>(centre + 1 + s);
            if (y > 0)
                b.Triangle(centre, static_cast<uint16_t>(rim + 1), rim);
            else
                b.Triangle(centre, rim, static_cast<uint16_t>(rim + 1));
        }
    }
    return b.data;
}

}  // namespace

MeshData BuildUnitMesh(UnitMesh mesh) {
    switch (mesh) {
        case UnitMesh::Plane:
            return Plane();
        case UnitMesh::Cube:
            return Cube(1);
        case UnitMesh::CubeFine:
            return Cube(kFaceCells);
        case UnitMesh::Sphere:
            return Sphere();
        case UnitMesh::Cylinder:
            return Cylinder();
        case UnitMesh::Count:
            break;
    }
    return {};
}

}  // namespace dh::gl
