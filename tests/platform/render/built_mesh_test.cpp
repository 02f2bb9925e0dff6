/*
 * Builds sample pieces with MeshBuilder and checks the geometry of the meshes that come out. One
 * parameterized test walks the triangles of each piece and compares winding, stored normal and a
 * known inside point. A separate test joins two boxes in one builder and checks the counts and the
 * radius. Both read the finished mesh through the builder, which therefore has to outlive the
 * reference.
 */
#include "platform/render/built_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace dh {
namespace {

// A vertex takes six floats, position first and normal after it, so corner 2 starts at float 12.
// The index is widened before the multiplication.
Vec3 Corner(const BuiltMesh& m, uint16_t i) {
    const float* v = m.vertices.data() + static_cast<size_t>(i) * 6;
    return {v[0], v[1], v[2]};
}
Vec3 Normal(const BuiltMesh& m, uint16_t i) {
    const float* v = m.vertices.data() + static_cast<size_t>(i) * 6;
    return {v[3], v[4], v[5]};
}

struct Piece {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    std::function<void(MeshBuilder&)> build;
    Vec3 inside;  // a point every face must look away from
};

void PrintTo(const Piece& p, std::ostream* out) {
    *out << p.name;
}

class BuiltMeshPieces : public testing::TestWithParam<Piece> {};

// Back faces are culled, so a face wound the wrong way is a hole in the figure: every triangle
// turns counter-clockwise about its stored normal, which points away from the piece's inside,
// and no triangle is degenerate.
TEST_P(BuiltMeshPieces, EveryTriangleFacesOutAndIsWoundAboutItsNormal) {
    MeshBuilder b;
    GetParam().build(b);
    const BuiltMesh& m = b.mesh();
    // Both checks must stop the test: an empty mesh would pass the loop unexamined, and a count
    // that is no multiple of three would read past the end at t + 2.
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = Corner(m, m.indices[t]), c1 = Corner(m, m.indices[t + 1]),
                   c2 = Corner(m, m.indices[t + 2]);
        // The cross product points to the side from which the corners run counter-clockwise, and
        // its length is twice the triangle's area.
        const Vec3 wound = Cross(c1 - a, c2 - a);
        ASSERT_GT(wound.Length(), 1e-7f) << "degenerate triangle " << t / 3;
        const Vec3 n = Normal(m, m.indices[t]);
        EXPECT_NEAR(n.Length(), 1, 1e-4f);
        EXPECT_GT(Dot(wound, n), 0) << "triangle " << t / 3 << " is wound against its normal";
        const Vec3 middle = (a + c1 + c2) * (1.0f / 3);
        // Measured from the triangle's middle; the small negative limit leaves room for rounding.
        EXPECT_GT(Dot(n, middle - GetParam().inside), -1e-5f) << "triangle " << t / 3 << " faces inwards";
    }
}

const Quat kTurned = Quat::AngleAxis(35, Vec3{1, 2, 0.5f});

INSTANTIATE_TEST_SUITE_P(
    Pieces, BuiltMeshPieces,
    testing::Values(
        Piece{"box",
              [](MeshBuilder& b) {
                  b.Box({0.3f, 0.5f, 0.2f});
              },
              {}},
        Piece{"turned_box",
              [](MeshBuilder& b) {
                  b.Box({0.3f, 0.5f, 0.2f}, {{1, 2, 3}, kTurned});
              },
              {1, 2, 3}},
        Piece{"tapered",
              [](MeshBuilder& b) {
                  b.Tapered({0.2f, 0.1f}, {0.4f, 0.3f}, 1);
              },
              {0, 0.5f, 0}},
        // A blade closing in a point and a curved one: the point's faces are triangles.
        Piece{"pointed_loft",
              [](MeshBuilder& b) {
                  b.Loft({{0, 0.05f, 0.01f}, {0.8f, 0.04f, 0.01f}, {1, 0, 0.004f}});
              },
              {0, 0, 0.5f}},
        Piece{"curved_loft",
              [](MeshBuilder& b) {
                  // The inside point follows the curve: halfway along z the section is shifted by
                  // 0.04, so x is 0.04 there.
                  b.Loft({{0, 0.05f, 0.01f, 0}, {0.5f, 0.05f, 0.01f, 0.04f}, {1, 0, 0.004f, 0.08f}});
              },
              {0.04f, 0, 0.5f}},
        Piece{"cone", [](MeshBuilder& b) { b.Cylinder(0.3f, 0, 1, 6); }, {0, 0.3f, 0}},
        Piece{"cylinder_along_z",
              [](MeshBuilder& b) {
                  // A quarter turn about the right axis lays the cylinder's axis along z, so half
                  // its 0.1 length gives the inside point's z of 0.05.
                  b.Cylinder(0.2f, 0.2f, 0.1f, 8, {{}, Quat::AngleAxis(90, Vec3::Right())});
              },
              {0, 0, 0.05f}},
        Piece{"ball",
              [](MeshBuilder& b) {
                  b.Ball({1, 0.7f, 1.2f}, 4, 7);
              },
              {}},
        Piece{"disc", [](MeshBuilder& b) { b.Disc(0.5f, 10); }, {0, -1, 0}}),
    [](const testing::TestParamInfo<Piece>& p) { return std::string(p.param.name); });

TEST(BuiltMesh, PiecesJoinIntoOneMeshAndItsRadiusReachesTheFarthestCorner) {
    MeshBuilder b;
    b.Box({0.1f, 0.1f, 0.1f}).Box({0.1f, 0.1f, 0.1f}, {{0, 0, 2}});
    const BuiltMesh& m = b.mesh();
    EXPECT_EQ(m.vertexCount(), 48u);  // six faces of four corners each, twice
    // Two boxes of six faces, two triangles a face and three indices a triangle: 2 * 6 * 2 * 3 =
    // 72.
    EXPECT_EQ(m.indices.size(), 72u);
    // The second box is centred at z = 2 and reaches 0.1 each way, so its farthest corner is (0.1,
    // 0.1, 2.1), about 2.105 from the origin.
    EXPECT_NEAR(m.Radius(), std::sqrt(0.1f * 0.1f * 2 + 2.1f * 2.1f), 1e-4f);
}

}  // namespace
}  // namespace dh
