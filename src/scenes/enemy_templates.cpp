/*
 * Turns an enemy kind from the asset data into a scene template, and finds that template by the
 * kind's name. The lookup only reads data; the enemy object is made later, when the template's
 * function runs in a world.
 */
#include "scenes/enemy_templates.h"

#include <utility>

#include "enemies/enemy.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider.h"
#include "platform/render/mesh_renderer.h"

namespace dh {

SceneTemplate EnemyTemplate(const EnemyKind& kind) {
    // The kind is captured by value, so the template keeps its own copy and does not depend on the
    // list entry it came from.
    return {kind.name, [kind](World& world, SceneObject* parent) -> SceneObject& {
                SceneObject& body = world.CreateObject(kind.name, parent);
                body.SetTag("Enemy");
                Material look;
                look.SetColor(kind.bodyColor);
                body.AddComponent<MeshRenderer>(PrimitiveMesh::Capsule,
                                                Vec3{kind.bodyDiameter, kind.bodyHeight, kind.bodyDiameter},
                                                std::move(look));
                // The body the player's sword strikes.
                CapsuleCollider& hitBody = body.AddComponent<CapsuleCollider>();
                // The collider wants a radius, the kind gives a diameter: a body 0.8 wide gets
                // 0.4, the same width as the drawn capsule.
                hitBody.radius = kind.bodyDiameter / 2;
                hitBody.height = kind.bodyHeight;
                Enemy& enemy = body.AddComponent<Enemy>();
                enemy.maxHealth = kind.maxHealth;
                enemy.walkSpeed = kind.walkSpeed;
                enemy.runSpeed = kind.runSpeed;
                return body;
            }};
}

std::optional<SceneTemplate> FindEnemyTemplate(World& world, std::string_view kind) {
    const EnemyKindList& kinds = world.assets().Get<EnemyKindList>(kEnemyKindsResource);
    if (const EnemyKind* found = kinds.Find(kind)) return EnemyTemplate(*found);
    return std::nullopt;
}

}  // namespace dh
