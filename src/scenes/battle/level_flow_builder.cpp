/*
 * Reads the battle setup and the assets it names, then creates the level manager, the ground and
 * the start marker and wires them together through the manager's fields. The arenas are built
 * before the fire places are chosen, because those are looked up inside the arena the manager will
 * start with.
 */
#include "scenes/battle/level_flow_builder.h"

#include "battle/battle_setup.h"
#include "battle/ground_look.h"
#include "battle/level_data.h"
#include "battle/level_index.h"
#include "battle/level_manager.h"
#include "battle/prop_data.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/ui_click.h"
#include "scenes/battle/arena_builder.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/level_list_builder.h"
#include "scenes/battle/prop_template.h"

namespace dh {

LevelManager& BuildLevelFlow(World& world) {
    AssetLibrary& assets = world.assets();
    const BattleSetup& setup = assets.Get<BattleSetup>(kBattleSetupResource);
    const GroundLook& look = assets.Get<GroundLook>(setup.ground);
    const PropData& torch = assets.Get<PropData>(setup.torch);
    CampaignData& campaign = assets.Get<CampaignData>(setup.campaign);

    // Created ahead of the arenas and the ground, and creation order is start order.
    SceneObject& managerObject = world.CreateObject("Level Manager");
    LevelManager& manager = managerObject.AddComponent<LevelManager>();
    manager.levels = BuildLevelList(world, campaign);

    SceneObject& ground = world.CreateObject("Ground");
    ground.transform().SetPosition({0, 0, 0});
    // The setup's ground size has two components, and its y becomes the plane's z: 40 by 60 gives
    // {40, 0, 60}.
    manager.groundRenderer = &ground.AddComponent<MeshRenderer>(
        PrimitiveMesh::Plane, Vec3{setup.groundSize.x, 0, setup.groundSize.y});
    manager.groundTextures = look.groundTextures;
    manager.groundTexturesColor = look.groundTexturesColor;
    manager.torchTemplate = PropTemplate(torch);

    // The fire places belong to each arena; the manager dresses the one it will activate (the
    // same index its creation step picks from "CurrentLevel").
    if (!manager.levels.empty()) {
        // The stored number may not fit the current list, so it is brought into range before it is
        // used as an index. An empty list has no valid index and is skipped above.
        const int current =
            ClampIndex(world.prefs().GetInt(kCurrentLevelKey), static_cast<int>(manager.levels.size()));
        // Without an arena object the fire places field keeps its default.
        if (SceneObject* arena = manager.levels[static_cast<size_t>(current)].levelObject.Get())
            manager.firePlaceholdersParent = ObjectRef(arena->Find(kFirePlacesName));
    }

    SceneObject& start = world.CreateObject("Player Start");
    start.transform().SetPosition(setup.playerStart);
    manager.playerStartPos = ObjectRef(&start);
    manager.playClick = PlayUiClick;
    return manager;
}

}  // namespace dh
