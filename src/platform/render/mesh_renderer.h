#pragma once
// Draws one built-in mesh on its object with a material. Only the model: what to draw, where and
// how it looks. A renderer (the desktop host) walks the live, enabled ones on active objects; the
// headless build draws nothing.

#include <utility>

#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"
#include "platform/render/primitive_mesh.h"

namespace dh {

class MeshRenderer final : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(PrimitiveMesh meshKind, Vec3 meshSize, Material meshMaterial = {})
        : mesh(meshKind), size(meshSize), material(std::move(meshMaterial)) {}

    PrimitiveMesh mesh = PrimitiveMesh::Box;
    // The mesh's extents before the object's scale (see PrimitiveMesh for how each mesh reads it).
    Vec3 size = Vec3::One();
    // This renderer's own material; changing it changes only this renderer.
    Material material;

    // Enabled and on an active object.
    bool visible() const { return isActiveAndEnabled(); }
};

}  // namespace dh
