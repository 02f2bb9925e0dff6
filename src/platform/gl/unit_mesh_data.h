#pragma once
// The built-in shapes as indexed triangle lists, in unit size centred on the origin (the plane on
// y = 0). Vertices are shared between the triangles of a smooth or flat surface, so the vertex
// shader (where the lighting is worked out) runs once per corner, not once per triangle corner.
// Every triangle turns counter-clockwise about its outward normal, so back faces can be culled.
// Pure CPU code, tested without a GL context.

#include <cstdint>
#include <vector>

namespace dh::gl {

// CubeFine splits each face into a grid, for big boxes (walls) lit per vertex.
enum class UnitMesh : uint8_t { Plane, Cube, CubeFine, Sphere, Cylinder, Count };

struct MeshData {
    std::vector<float> vertices;    // x, y, z, nx, ny, nz per vertex
    std::vector<uint16_t> indices;  // three per triangle
};

MeshData BuildUnitMesh(UnitMesh mesh);

}  // namespace dh::gl
