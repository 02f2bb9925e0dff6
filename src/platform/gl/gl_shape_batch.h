#pragma once
// The renderer's DrawQueue: shapes added by code each frame are moved into place on the CPU and
// drawn in one call (with a colour per vertex), so a crowd of figures made of many parts costs a
// single draw, not one per part. Soft shadows and ribbons go into a second, blended batch drawn
// after everything solid. The buffers keep their room from frame to frame, so a steady frame
// allocates nothing.

#include <cstdint>
#include <vector>

#include "platform/gl/view_volume.h"
#include "platform/render/scene_extras.h"

namespace dh::gl {

class ShapeBatch final : public DrawQueue {
  public:
    // Needs a current context. Compiles its programs (Finish waits for them).
    void Create();
    void Finish();
    void Destroy();

    // Empties the frame's batches; shapes wholly outside `volume` are dropped.
    void Begin(const ViewVolume& volume);
    ShapeMesh AddMesh(const BuiltMesh& mesh) override;
    void Shape(const ShapeDraw& shape) override;
    void Shadow(Vec3 centre, float radius, float darkness) override;
    void Ribbon(const Vec3* edgeA, const Vec3* edgeB, int count, Color colour, float alpha) override;

    bool empty() const { return solid_.empty() && blended_.empty(); }
    // The solid shapes, lit by the sun and `lightCount` point lights (x, y, z, strength; r, g, b).
    void DrawSolid(const float* viewProj, const float* lights, const float* lightColours, int lightCount);
    // The shadows and ribbons, after everything solid.
    void DrawBlended(const float* viewProj);

  private:
    struct Mesh {
        BuiltMesh data;
        float radius = 0;
    };
    struct Program {
        unsigned id = 0;
        int viewProj = -1, lights = -1, lightColours = -1, lightCount = -1;
    };
    void BlendVertex(Vec3 p, float alpha, Color c);

    ViewVolume volume_;
    std::vector<Mesh> meshes_;
    std::vector<float> solid_;  // x y z, nx ny nz, then r g b glow as bytes
    std::vector<uint32_t> solidIndices_;
    std::vector<uint16_t> shortIndices_;
    std::vector<float> blended_;  // x y z, alpha, r g b
    Program solidProgram_, blendProgram_;
    unsigned solidVao_ = 0, solidVbo_ = 0, solidIbo_ = 0, blendVao_ = 0, blendVbo_ = 0;
};

}  // namespace dh::gl
