#pragma once
// The built-in meshes as GL buffers, each in unit size centred on the origin (the plane lies on
// y = 0): a renderer scales them by the MeshRenderer's size. A capsule is drawn as a cylinder and
// two spheres, so one unit mesh serves every proportion.

#include <array>
#include <cstddef>
#include <cstdint>

namespace dh::gl {

// CubeFine splits each face into a grid, for big boxes (walls) lit per vertex.
enum class UnitMesh : uint8_t { Plane, Cube, CubeFine, Sphere, Cylinder, Count };

struct MeshBuffer {
    unsigned vao = 0, vbo = 0;
    int vertexCount = 0;  // drawn as triangles
};

class UnitMeshes {
public:
    // Needs a current GL context.
    void Create();
    void Destroy();
    const MeshBuffer& Get(UnitMesh mesh) const { return buffers_[static_cast<size_t>(mesh)]; }

private:
    std::array<MeshBuffer, static_cast<size_t>(UnitMesh::Count)> buffers_{};
};

}  // namespace dh::gl
