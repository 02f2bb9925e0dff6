#include "scenes/game_scenes.h"

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "presentation/sound_lists.h"
#include "presentation/sound_manager_builder.h"
#include "scenes/event_system_builder.h"
#include "scenes/gameplay_scene.h"
#include "scenes/managers_builder.h"
#include "scenes/service_root_builder.h"
#include "scenes/splash_scene.h"

namespace dh {

namespace {

// The menu shares the surviving hub and coin manager with the battles.
void BuildMenuScene(World& world) {
    BuildPersistentManagers(world);
    BuildSoundManager(world, world.assets().Get<SoundLists>(kSoundListsResource), SceneMusic::Menu);
    BuildServiceObjects(world);
    BuildEventSystem(world);
}

}  // namespace

void RegisterGameScenes(World& world) {
    world.RegisterScene(kSplashSceneName, BuildSplashScene);
    world.RegisterScene(kMenuSceneName, BuildMenuScene);
    world.RegisterScene(kGameplaySceneName, BuildGameplayScene);
}

}  // namespace dh
