#pragma once
// A draw queue that keeps what it is given, for tests of what figures draw.

#include <vector>

#include "platform/render/scene_extras.h"

namespace dh::test {

struct RecordedShape {
    ShapeDraw draw;
    const BuiltMesh* mesh;
};

class RecordingQueue final : public DrawQueue {
  public:
    ShapeMesh AddMesh(const BuiltMesh& mesh) override {
        meshes.push_back(mesh);
        return static_cast<ShapeMesh>(meshes.size());
    }
    void Shape(const ShapeDraw& s) override { shapes.push_back(s); }
    void Shadow(Vec3 centre, float, float) override { shadows.push_back(centre); }
    void Ribbon(const Vec3*, const Vec3*, int count, Color, float) override { ribbons.push_back(count); }
    void Clear() {
        shapes.clear();
        shadows.clear();
        ribbons.clear();
    }

    // The corners of every shape, placed as the renderer places them.
    template <class F>
    void ForEachCorner(F f) const {
        for (const ShapeDraw& s : shapes) {
            const BuiltMesh& m = meshes[static_cast<size_t>(s.mesh) - 1];
            for (size_t i = 0; i + 5 < m.vertices.size(); i += 6)
                f(s, s.position + s.rotation * Vec3{m.vertices[i] * s.scale.x, m.vertices[i + 1] * s.scale.y,
                                                    m.vertices[i + 2] * s.scale.z});
        }
    }

    std::vector<BuiltMesh> meshes;
    std::vector<ShapeDraw> shapes;
    std::vector<Vec3> shadows;
    std::vector<int> ribbons;
};

}  // namespace dh::test
