#include "scenes/enemy_templates.h"

#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace dh {
namespace {

// A plain body tagged "Enemy" until the enemies subsystem brings the real ones.
SceneTemplate PlaceholderEnemy() {
    return {std::string(kPlaceholderEnemyKind), [](World& world, SceneObject* parent) -> SceneObject& {
                SceneObject& enemy = world.CreateObject("Enemy", parent);
                enemy.SetTag("Enemy");
                Material body;
                body.SetColor(Color::FromBytes(170, 50, 40, 255));
                enemy.AddComponent<MeshRenderer>(PrimitiveMesh::Capsule, Vec3{0.8f, 1.8f, 0.8f}, body);
                return enemy;
            }};
}

}  // namespace

std::optional<SceneTemplate> FindEnemyTemplate(World& /*world*/, std::string_view kind) {
    if (kind == kPlaceholderEnemyKind) return PlaceholderEnemy();
    return std::nullopt;
}

}  // namespace dh
