#include "scenes/game_scenes.h"

#include "platform/core/world.h"

namespace dh {

void RegisterGameScenes(World& world) {
    world.RegisterScene(kSplashSceneName, [](World&) {});
    world.RegisterScene(kMenuSceneName, [](World&) {});
    world.RegisterScene(kGameplaySceneName, [](World&) {});
}

}  // namespace dh
