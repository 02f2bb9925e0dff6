#include "scenes/battle/gameplay_scene.h"

#include "battle/game_state_manager.h"
#include "battle/level_manager.h"
#include "platform/anim/animator_graph_asset.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "player/input_manager.h"
#include "player/player_tuning.h"
#include "presentation/sound_lists.h"
#include "presentation/sound_manager_builder.h"
#include "scenes/battle/battle_camera_builder.h"
#include "scenes/battle/battle_feel_builder.h"
#include "scenes/battle/battle_hud_builder.h"
#include "scenes/battle/enemy_builder.h"
#include "scenes/battle/enemy_roster_builder.h"
#include "scenes/battle/level_flow_builder.h"
#include "scenes/battle/player_builder.h"
#include "scenes/battle/tutorial_builder.h"
#include "scenes/event_system_builder.h"
#include "scenes/managers_builder.h"
#include "scenes/save_notice_builder.h"
#include "scenes/screenshot_aid_builder.h"
#include "scenes/services/service_root_builder.h"

namespace dh {

void BuildGameplayScene(World& world) {
    // Every graph a fighter of this scene may spawn with is read and checked now, so bad data
    // stops the load with the file and field named, not a battle halfway through.
    for (const char* graph : {kPlayerAnimatorResource, kEnemyAnimationResource, kDemoFighterGraph})
        LoadAnimatorGraph(world.assets(), graph);
    BuildPersistentManagers(world);
    BuildServiceObjects(world);
    BuildSoundManager(world, world.assets().Get<SoundLists>(kSoundListsResource), SceneMusic::Battle);
    // The level manager spawns the chosen skin's player character when it starts.
    BuildLevelFlow(world).players = PlayerTemplates(world);
    world.CreateObject("Input Manager").AddComponent<InputManager>();
    world.CreateObject("Game State").AddComponent<GameStateManager>();
    BuildEnemyRoster(world);
    BuildBattleHud(world);
    BuildBattleCamera(world);
    BuildBattleFeel(world);
    BuildTutorial(world);
    BuildScreenshotAid(world);
    BuildSaveNotice(world);
    BuildEventSystem(world);
}

}  // namespace dh
