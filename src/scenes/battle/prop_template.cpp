/*
 * Turns prop data into a template that builds a root and its coloured mesh children, in the order
 * of the parts.
 */
#include "scenes/battle/prop_template.h"

#include <memory>

#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace dh {

SceneTemplate PropTemplate(PropData prop) {
    // The callable outlives this function, so it shares ownership of the data; copies of it point
    // to one constant PropData instead of duplicating the part list.
    auto data = std::make_shared<const PropData>(std::move(prop));
    return {data->name, [data](World& world, SceneObject* parent) -> SceneObject& {
                SceneObject& root = world.CreateObject(data->name, parent);
                for (const PropPartData& part : data->parts) {
                    SceneObject& piece = world.CreateObject(part.name, &root);
                    piece.transform().SetLocalPosition(part.position);
                    Material look;
                    look.SetColor(part.color.ToColor());
                    piece.AddComponent<MeshRenderer>(part.mesh, part.size, std::move(look));
                }
                return root;
            }};
}

}  // namespace dh
