#pragma once
// The built-in meshes (unit_mesh_data.h) as GL buffers: a renderer scales them by the
// MeshRenderer's size. A capsule is drawn as a cylinder and two spheres, so one unit mesh serves
// every proportion.

#include <array>
#include <cstddef>

#include "platform/gl/unit_mesh_data.h"

namespace dh::gl {

struct MeshBuffer {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;  // unsigned shorts, drawn as triangles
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
