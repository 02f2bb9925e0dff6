#include "scenes/game_scenes.h"

#include "platform/core/world.h"
#include "scenes/gameplay_scene.h"

namespace dh {

void RegisterGameScenes(World& world) {
    world.RegisterScene(kSplashSceneName, [](World&) {});
    world.RegisterScene(kMenuSceneName, [](World&) {});
    world.RegisterScene(kGameplaySceneName, BuildGameplayScene);
}

}  // namespace dh
