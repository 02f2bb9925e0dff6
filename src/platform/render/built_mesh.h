#pragma once
// A shape made by code as an indexed triangle list, the form the renderer draws: position and
// normal per vertex, three indices per triangle, each turning counter-clockwise about its outward
// normal. The builder joins low-poly pieces (boxes, tapered boxes, lofted blades, cylinders,
// spheres), each placed by its own transform, so a figure's helmet or a sword with its guard and
// pommel is one mesh. Faces are flat: every piece has its own corners, so edges stay crisp.

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/math/vec.h"

namespace dh {

struct BuiltMesh {
    std::vector<float> vertices;    // x, y, z, nx, ny, nz per vertex
    std::vector<uint16_t> indices;  // three per triangle

    size_t vertexCount() const { return vertices.size() / 6; }
    // The distance of the farthest vertex from the mesh's origin.
    float Radius() const;
};

// Where a piece sits in the mesh: turned, then moved.
struct PiecePlace {
    Vec3 position;
    Quat rotation = Quat::Identity();
};

// One station of a loft along +z: at `z`, a diamond cross-section `halfWidth` across x and
// `halfThickness` across y (a blade's edge and ridge), centred on `x`.
struct LoftStation {
    float z = 0, halfWidth = 0, halfThickness = 0;
    float x = 0;  // the section's middle moved across, for a curved blade
};

class MeshBuilder {
  public:
    // A box of half extents `half` about the place.
    MeshBuilder& Box(Vec3 half, PiecePlace at = {});
    // A box narrowing from `bottomHalf` (x, z half extents at y = 0) to `topHalf` at y = height.
    MeshBuilder& Tapered(Vec2 bottomHalf, Vec2 topHalf, float height, PiecePlace at = {});
    // A solid lofted along +z through the stations (at least two), a diamond cross-section at each;
    // a station of zero width closes the end in a point.
    MeshBuilder& Loft(const std::vector<LoftStation>& stations, PiecePlace at = {});
    // An upright prism of `sides` sides from y = 0 to `height`, radius `bottom` at the foot and
    // `top` at the head (0 makes a cone).
    MeshBuilder& Cylinder(float bottom, float top, float height, int sides, PiecePlace at = {});
    // A faceted ball of `rings` bands of `sides` sides, scaled per axis by `radii`.
    MeshBuilder& Ball(Vec3 radii, int rings, int sides, PiecePlace at = {});
    // A flat disc on y = 0 facing up.
    MeshBuilder& Disc(float radius, int sides, PiecePlace at = {});

    // The mesh so far; the builder keeps it.
    const BuiltMesh& mesh() const { return mesh_; }
    BuiltMesh Take() { return std::move(mesh_); }

  private:
    uint16_t Vertex(Vec3 p, Vec3 n);
    // A flat convex polygon (up to kMaxCorners corners, in order round it) facing away from `inside`.
    static constexpr int kMaxCorners = 24;
    void Face(const PiecePlace& at, const Vec3* corners, int count, Vec3 inside);
    void Face(const PiecePlace& at, std::initializer_list<Vec3> corners, Vec3 inside) {
        Face(at, corners.begin(), static_cast<int>(corners.size()), inside);
    }
    BuiltMesh mesh_;
};

}  // namespace dh
