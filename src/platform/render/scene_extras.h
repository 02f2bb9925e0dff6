#pragma once
// Shapes a renderer draws besides the world's MeshRenderers, added by code each frame: figures
// put together from many parts, the soft shadows under them, ribbons such as a blade's trail.
// Only drawing: nothing here reads back into the world. The renderer owns the queue; the extras
// add to it from a host-chosen source (SceneExtras), which may also take over renderers of the
// world it draws another way.

#include "platform/math/vec.h"
#include "platform/render/built_mesh.h"

namespace dh {

class MeshRenderer;
class World;

// A mesh added to the queue (DrawQueue::AddMesh); 0 is none.
using ShapeMesh = int;

struct ShapeDraw {
    ShapeMesh mesh = 0;
    Vec3 position;
    Quat rotation = Quat::Identity();
    Vec3 scale = Vec3::One();
    Color colour = Color::White();
    float glow = 0;  // 0 lit as any surface, 1 unlit and bright (a flame, a flash)
};

class DrawQueue {
  public:
    virtual ~DrawQueue() = default;
    // Keeps the mesh for this queue's life; done once per mesh (it may allocate).
    virtual ShapeMesh AddMesh(const BuiltMesh& mesh) = 0;
    // For this frame only.
    virtual void Shape(const ShapeDraw& shape) = 0;
    // A dark soft disc on the floor at `centre`, `radius` across its fade, `darkness` 0..1 at its middle.
    virtual void Shadow(Vec3 centre, float radius, float darkness) = 0;
    // A see-through strip between two edges of `count` points, oldest first, fading from
    // `alpha` at the newest pair to nothing at the oldest.
    virtual void Ribbon(const Vec3* edgeA, const Vec3* edgeB, int count, Color colour, float alpha) = 0;
};

class SceneExtras {
  public:
    virtual ~SceneExtras() = default;
    // True when these extras draw what the renderer stands for, so the renderer is skipped.
    // Asked when the renderer list is rebuilt, not every frame.
    virtual bool DrawsInstead(const MeshRenderer& renderer) = 0;
    // Adds this frame's shapes.
    virtual void AddShapes(World& world, DrawQueue& queue) = 0;
    // Where the view must stay clear to: the feet of what the camera follows and its height.
    // False for none (nothing is cut away).
    virtual bool ViewFocus(World& /*world*/, Vec3& /*feet*/, float& /*height*/) { return false; }
};

}  // namespace dh
