/*
 * Puts each built-in mesh into GL buffers of its own, with a vertex array that remembers the
 * layout. Create fills the table that Get reads, and Destroy empties it so that Create can run
 * again in a new context.
 */
#include "platform/gl/gl_meshes.h"

#include <GLES3/gl3.h>

namespace dh::gl {

namespace {

MeshBuffer Upload(const MeshData& mesh) {
    MeshBuffer b;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(float)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Six floats to a vertex, position then normal, matching the scene shader's locations 0 and 1.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // The element buffer binding belongs to the vertex array, so binding the VAO brings it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    b.indexCount = static_cast<int>(mesh.indices.size());
    return b;
}

}  // namespace

void UnitMeshes::Create() {
    // The index is the enum's value, the same one Get uses, so the values must run from 0 to Count
    // without gaps.
    for (size_t i = 0; i < buffers_.size(); ++i)
        buffers_[i] = Upload(BuildUnitMesh(static_cast<UnitMesh>(i)));
}

void UnitMeshes::Destroy() {
    for (MeshBuffer& b : buffers_) {
        if (b.ibo) glDeleteBuffers(1, &b.ibo);
        if (b.vbo) glDeleteBuffers(1, &b.vbo);
        if (b.vao) glDeleteVertexArrays(1, &b.vao);
        // Zeroed handles make a second Destroy harmless.
        b = {};
    }
}

}  // namespace dh::gl
