/*
 * Makes a template for a drawn capsule in the skin's colour, with no collider or behaviour on it.
 */
#include "scenes/fighter_templates.h"

#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace dh {

SceneTemplate PlayerFighterTemplate(const PlayerSkinData& skin) {
    // The colour is worked out once here; the lambda keeps its own copy and needs no skin later.
    const Color body = skin.color.ToColor();
    return {"Player " + skin.name, [body](World& world, SceneObject* parent) -> SceneObject& {
                SceneObject& player = world.CreateObject("Player", parent);
                player.SetTag("Player");
                Material look;
                look.SetColor(body);
                player.AddComponent<MeshRenderer>(PrimitiveMesh::Capsule, Vec3{0.8f, 1.8f, 0.8f}, std::move(look));
                return player;
            }};
}

}  // namespace dh
