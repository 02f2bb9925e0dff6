#pragma once
// Draws the 3D scene: every visible MeshRenderer through the main camera, lit by a low sun and by
// the flickering point lights of objects with a chosen name (the torches' flames), with the
// material colour and a generated picture for textured materials. The list of renderers is
// rebuilt only when the world's object count or scene changes, and the frame's draw list keeps its
// room, so a steady frame allocates nothing.
//
// A software rasteriser pays for every pixel shaded, so: shapes outside the view are skipped,
// back faces are culled, each kind of surface has its own fragment program, and the shapes are
// drawn nearest first (plain ones, then textured ones, the ground last), so the depth test throws
// away hidden pixels before they are shaded.

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/gl/gl_math.h"
#include "platform/gl/gl_meshes.h"
#include "platform/gl/gl_shape_batch.h"
#include "platform/gl/view_volume.h"

namespace dh {
class MeshRenderer;
class World;
}  // namespace dh

namespace dh::gl {

// A pose drawn over a renderer's own transform, turning it about `pivot` and then moving it: how
// a host shows a character's state (a swing, a fall) without touching the world it draws.
struct DrawPose {
    Vec3 pivot;
    Quat rotation = Quat::Identity();
    Vec3 offset;
};

class PoseSource {
  public:
    virtual ~PoseSource() = default;
    // False to draw the renderer as it is.
    virtual bool PoseOf(const MeshRenderer& renderer, DrawPose& pose) = 0;
};

class ScenePass {
  public:
    // Not owned; null draws every renderer as it is.
    void SetPoseSource(PoseSource* poses) { poses_ = poses; }
    // Not owned; shapes added by code each frame (figures, shadows, trails); null for none.
    void SetExtras(SceneExtras* extras) {
        extras_ = extras;
        seenObjects_ = 0;  // the renderers it takes over are found again
    }
    // Starts the programs' compiles and uploads the meshes; Finish waits for the programs, so
    // work done in between overlaps the driver's.
    void Create();
    void Finish();
    void Destroy();
    // Objects with this name glow and light their surroundings.
    void SetLightObjectName(std::string name) { lightName_ = std::move(name); }
    // False when there is no camera to see through (the screen is only cleared).
    bool Draw(World& world, int width, int height, Mat4& viewProjOut);

  private:
    void Refresh(World& world);
    unsigned TextureFor(const std::string& name);
    struct DrawItem {
        Mat4 model;
        Vec3 colour;
        unsigned texture;
        float depth;  // along the view; the ground sorts after everything
        UnitMesh mesh;
        bool glow, mirrored;
    };
    // Queues the shape unless its bounding sphere lies outside the view.
    void Queue(UnitMesh mesh, const Mat4& model, Vec3 colour, unsigned texture, bool glow);
    void DrawQueued(int lightCount);

    Mat4 viewProj_;
    ViewVolume volume_;
    std::vector<DrawItem> items_;

    UnitMeshes meshes_;
    PoseSource* poses_ = nullptr;
    SceneExtras* extras_ = nullptr;
    ShapeBatch shapes_;
    struct Program {
        unsigned id = 0;
        int viewProj = -1, model = -1, colour = -1, glow = -1, lights = -1, lightColours = -1,
            lightCount = -1;
        // Waits for the link and looks up the uniforms.
        void Find();
    };
    Program programs_[2];  // plain, textured
    std::vector<Ref<MeshRenderer>> renderers_;
    size_t seenObjects_ = 0;
    int seenScene_ = -2;
    std::string lightName_ = "Flame";
    struct NamedTexture {
        std::string name;
        unsigned texture;
    };
    std::vector<NamedTexture> textures_;
    static constexpr int kMaxLights = 8;
    float lights_[kMaxLights * 4] = {};
    float lightColours_[kMaxLights * 3] = {};
};

}  // namespace dh::gl
