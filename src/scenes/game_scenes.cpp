#include "scenes/game_scenes.h"

#include "platform/core/world.h"
#include "scenes/gameplay_scene.h"
#include "scenes/managers_builder.h"
#include "scenes/service_root_builder.h"

namespace dh {

namespace {

// The splash scene starts the publisher services, which then stay for the whole run.
void BuildSplashScene(World& world) { BuildServiceObjects(world); }

// The menu shares the surviving hub and coin manager with the battles.
void BuildMenuScene(World& world) {
    BuildPersistentManagers(world);
    BuildServiceObjects(world);
}

}  // namespace

void RegisterGameScenes(World& world) {
    world.RegisterScene(kSplashSceneName, BuildSplashScene);
    world.RegisterScene(kMenuSceneName, BuildMenuScene);
    world.RegisterScene(kGameplaySceneName, BuildGameplayScene);
}

}  // namespace dh
