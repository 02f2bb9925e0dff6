#pragma once
// Draws the world's effect layer (platform/render/effect_layer.h) over the 3D scene and under the
// interface: rings on the ground (behind whatever stands on them), then sparks as glowing streaks
// along their flight (over everything), then the tint at the screen's edges. One small program; the
// vertex list keeps its room, so a steady frame allocates nothing.

#include <vector>

#include "platform/gl/gl_math.h"

namespace dh {
class World;
}

namespace dh::gl {

class EffectPass {
  public:
    void Create();
    void Finish();
    void Destroy();
    // After the scene pass, with its view; nothing is drawn without an effect layer.
    void Draw(World& world, int width, int height, const Mat4& viewProj, bool hasView);

  private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a, shape;
    };
    void Push(Vec3 p, float u, float v, Color c, float shape) {
        vertices_.push_back({p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a, shape});
    }
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD, Color colour,
              float shape);
    void Flush(size_t first, size_t count);

    std::vector<Vertex> vertices_;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0;
    int viewProjLocation_ = -1;
    size_t bufferBytes_ = 0;
};

}  // namespace dh::gl
