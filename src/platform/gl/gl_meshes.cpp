#include "platform/gl/gl_meshes.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <vector>

namespace dh::gl {

namespace {

// Position then normal, per vertex.
using Vertices = std::vector<float>;

void Push(Vertices& v, float x, float y, float z, float nx, float ny, float nz) {
    v.insert(v.end(), {x, y, z, nx, ny, nz});
}

// Flat faces are split into a grid so lighting worked out per vertex still shows a torch's pool
// of light on the floor and walls.
constexpr int kFaceCells = 8;

Vertices Plane() {
    Vertices v;
    const float step = 1.0f / kFaceCells;
    for (int i = 0; i < kFaceCells; ++i)
        for (int j = 0; j < kFaceCells; ++j) {
            const float x0 = -0.5f + step * static_cast<float>(i), z0 = -0.5f + step * static_cast<float>(j);
            const float c[4][2] = {{x0, z0}, {x0 + step, z0}, {x0 + step, z0 + step}, {x0, z0 + step}};
            for (int k : {0, 1, 2, 0, 2, 3}) Push(v, c[k][0], 0, c[k][1], 0, 1, 0);
        }
    return v;
}

Vertices Cube(int cells) {
    Vertices v;
    const float step = 1.0f / static_cast<float>(cells);
    // Each face: its normal axis and sign; a grid over the other two axes.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            for (int i = 0; i < cells; ++i)
                for (int j = 0; j < cells; ++j) {
                    const float a0 = -0.5f + step * static_cast<float>(i), b0 = -0.5f + step * static_cast<float>(j);
                    const float corners[4][2] = {{a0, b0}, {a0 + step, b0}, {a0 + step, b0 + step}, {a0, b0 + step}};
                    for (int k : {0, 1, 2, 0, 2, 3}) {
                        float p[3], n[3] = {0, 0, 0};
                        p[axis] = 0.5f * sign;
                        p[u] = corners[k][0];
                        p[w] = corners[k][1];
                        n[axis] = sign;
                        Push(v, p[0], p[1], p[2], n[0], n[1], n[2]);
                    }
                }
        }
    return v;
}

Vertices Sphere() {
    constexpr int kRings = 8, kSegments = 14;
    constexpr float kPi = 3.14159265f;
    Vertices v;
    auto point = [&](int ring, int seg) {
        const float theta = kPi * static_cast<float>(ring) / kRings;
        const float phi = 2 * kPi * static_cast<float>(seg) / kSegments;
        const float x = std::sin(theta) * std::cos(phi), y = std::cos(theta), z = std::sin(theta) * std::sin(phi);
        Push(v, 0.5f * x, 0.5f * y, 0.5f * z, x, y, z);
    };
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            point(r, s), point(r + 1, s), point(r + 1, s + 1);
            point(r, s), point(r + 1, s + 1), point(r, s + 1);
        }
    return v;
}

Vertices Cylinder() {
    constexpr int kSegments = 18;
    constexpr float kPi = 3.14159265f;
    Vertices v;
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2 * kPi * static_cast<float>(s) / kSegments, a1 = 2 * kPi * static_cast<float>(s + 1) / kSegments;
        const float x0 = std::cos(a0), z0 = std::sin(a0), x1 = std::cos(a1), z1 = std::sin(a1);
        Push(v, 0.5f * x0, -0.5f, 0.5f * z0, x0, 0, z0);
        Push(v, 0.5f * x1, -0.5f, 0.5f * z1, x1, 0, z1);
        Push(v, 0.5f * x1, 0.5f, 0.5f * z1, x1, 0, z1);
        Push(v, 0.5f * x0, -0.5f, 0.5f * z0, x0, 0, z0);
        Push(v, 0.5f * x1, 0.5f, 0.5f * z1, x1, 0, z1);
        Push(v, 0.5f * x0, 0.5f, 0.5f * z0, x0, 0, z0);
        for (float y : {-0.5f, 0.5f}) {
            Push(v, 0, y, 0, 0, y * 2, 0);
            Push(v, 0.5f * x0, y, 0.5f * z0, 0, y * 2, 0);
            Push(v, 0.5f * x1, y, 0.5f * z1, 0, y * 2, 0);
        }
    }
    return v;
}

MeshBuffer Upload(const Vertices& v) {
    MeshBuffer b;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    b.vertexCount = static_cast<int>(v.size() / 6);
    return b;
}

}  // namespace

void UnitMeshes::Create() {
    buffers_[static_cast<size_t>(UnitMesh::Plane)] = Upload(Plane());
    buffers_[static_cast<size_t>(UnitMesh::Cube)] = Upload(Cube(1));
    buffers_[static_cast<size_t>(UnitMesh::CubeFine)] = Upload(Cube(kFaceCells));
    buffers_[static_cast<size_t>(UnitMesh::Sphere)] = Upload(Sphere());
    buffers_[static_cast<size_t>(UnitMesh::Cylinder)] = Upload(Cylinder());
}

void UnitMeshes::Destroy() {
    for (MeshBuffer& b : buffers_) {
        if (b.vbo) glDeleteBuffers(1, &b.vbo);
        if (b.vao) glDeleteVertexArrays(1, &b.vao);
        b = {};
    }
}

}  // namespace dh::gl
