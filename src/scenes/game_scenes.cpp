/*
 * Hands the world one build function per scene name, in the build order the header gives, so keep
 * the calls in that order.
 */
#include "scenes/game_scenes.h"

#include "platform/core/world.h"
#include "scenes/event_system_builder.h"
#include "scenes/gameplay_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/service_root_builder.h"
#include "scenes/splash_scene.h"

namespace dh {

namespace {

}  // namespace

void RegisterGameScenes(World& world) {
    world.RegisterScene(kSplashSceneName, BuildSplashScene);
    world.RegisterScene(kMenuSceneName, BuildMenuScene);
    world.RegisterScene(kGameplaySceneName, BuildGameplayScene);
}

}  // namespace dh
