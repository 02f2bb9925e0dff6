// The renderer's geometry that needs no GL context: the unit meshes' windings as the screen sees
// them (the scene pass culls back faces and takes clockwise as front), and the view volume that
// skips shapes outside the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/gl/gl_math.h"
#include "platform/gl/unit_mesh_data.h"
#include "platform/gl/view_volume.h"

namespace dh {
namespace {

using gl::UnitMesh;

Vec3 At(const gl::MeshData& m, uint16_t i, int offset) {
    const float* v = &m.vertices[static_cast<size_t>(i) * 6 + static_cast<size_t>(offset)];
    return {v[0], v[1], v[2]};
}

TEST(UnitMeshes, FacesTurnOutwardsAndReachTheScreenClockwise) {
    // Seen from several sides: a face towards the camera must wind clockwise on the screen, one
    // turned away anticlockwise, or culling would drop the visible side.
    const Vec3 eyes[] = {{0, 0.5f, -4}, {3, 2, 1}, {-2, -3, 2}, {0.3f, 5, 0.2f}};
    for (int k = 0; k < static_cast<int>(UnitMesh::Count); ++k) {
        const auto kind = static_cast<UnitMesh>(k);
        const gl::MeshData mesh = gl::BuildUnitMesh(kind);
        ASSERT_FALSE(mesh.indices.empty()) << k;
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << k;
        const size_t vertexCount = mesh.vertices.size() / 6;
        for (uint16_t i : mesh.indices) ASSERT_LT(i, vertexCount) << k;
        for (size_t v = 0; v < vertexCount; ++v) {
            const Vec3 p = At(mesh, static_cast<uint16_t>(v), 0);
            ASSERT_LE(std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}), 0.5f + 1e-5f)
                << "unit size: " << k;
        }
        int front = 0, back = 0;
        for (const Vec3 eye : eyes) {
            const Vec3 forward = (Vec3{0, 0, 0} - eye) / (Vec3{0, 0, 0} - eye).Length();
            const gl::Mat4 vp =
                gl::Mat4::Perspective(60, 1, 0.1f, 100) * gl::Mat4::View(eye, Quat::LookRotation(forward));
            for (size_t t = 0; t < mesh.indices.size(); t += 3) {
                const uint16_t ids[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
                const Vec3 a = At(mesh, ids[0], 0), b = At(mesh, ids[1], 0), c = At(mesh, ids[2], 0);
                const Vec3 normal = At(mesh, ids[0], 3) + At(mesh, ids[1], 3) + At(mesh, ids[2], 3);
                const Vec3 turn = Cross(b - a, c - a);
                ASSERT_GT(Dot(turn, normal), 0)
                    << "winding against the normals: mesh " << k << " triangle " << t / 3;
                // Whether the triangle's own plane faces the eye, which fixes how it projects.
                const float facing = Dot(turn, eye - (a + b + c) / 3);
                if (std::abs(facing) < 1e-3f) continue;  // edge-on
                float screen[3][2];
                for (int v = 0; v < 3; ++v) {
                    const auto clip = vp.Apply(At(mesh, ids[v], 0));
                    screen[v][0] = clip[0] / clip[3];
                    screen[v][1] = clip[1] / clip[3];
                }
                const float area = (screen[1][0] - screen[0][0]) * (screen[2][1] - screen[0][1]) -
                                   (screen[2][0] - screen[0][0]) * (screen[1][1] - screen[0][1]);
                if (std::abs(area) < 1e-7f) continue;
                if (facing > 0) {
                    ++front;
                    EXPECT_LT(area, 0) << "a face towards the camera winds anticlockwise: mesh " << k
                                       << " triangle " << t / 3;
                } else {
                    ++back;
                    EXPECT_GT(area, 0)
                        << "a face turned away winds clockwise: mesh " << k << " triangle " << t / 3;
                }
            }
        }
        EXPECT_GT(front, 0) << k;
        EXPECT_GT(back, 0) << k;
    }
}

TEST(ViewVolume, SkipsOnlyShapesWhollyOutsideTheView) {
    // A camera at the origin looking along +z (the world's forward) with a 60 degree view.
    const gl::ViewVolume volume(gl::Mat4::Perspective(60, 16.0f / 9, 0.1f, 100) *
                                gl::Mat4::View({0, 0, 0}, Quat::Identity()));
    struct Case {
        Vec3 centre;
        float radius;
        bool seen;
    };
    for (const Case& c :
         {Case{{0, 0, 5}, 0.5f, true}, Case{{0, 0, -5}, 0.5f, false}, Case{{0, 0, -5}, 6, true},
          Case{{20, 0, 5}, 1, false}, Case{{6, 0, 5}, 2, true},  // straddles the right edge
          Case{{0, 10, 5}, 1, false}, Case{{0, 0, 150}, 1, false}, Case{{0, 0, 99}, 2, true}})
        EXPECT_EQ(volume.SeesSphere(c.centre, c.radius), c.seen)
            << c.centre.x << " " << c.centre.y << " " << c.centre.z;
}

TEST(ViewVolume, BoundsHoldTheScaledAndTurnedMesh) {
    const gl::Mat4 model = gl::Model({1, 2, 3}, Quat::Euler(0, 45, 0), {4, 2, 0.5f});
    const gl::BoundingSphere s = gl::UnitMeshBounds(model);
    EXPECT_NEAR(s.centre.x, 1, 1e-5f);
    EXPECT_NEAR(s.centre.z, 3, 1e-5f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const auto p = model.Apply(local);
        EXPECT_LE((Vec3{p[0], p[1], p[2]} - s.centre).Length(), s.radius + 1e-4f) << corner;
    }
    EXPECT_NEAR(s.radius, 0.5f * std::sqrt(16.0f + 4.0f + 0.25f), 1e-4f);
}

}  // namespace
}  // namespace dh
