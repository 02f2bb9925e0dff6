#include "scenes/game_scenes.h"

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/event_system_builder.h"
#include "scenes/gameplay_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/service_root_builder.h"
#include "scenes/splash_scene.h"

namespace dh {

void RegisterGameScenes(World& world) {
    world.RegisterScene(kSplashSceneName, BuildSplashScene);
    world.RegisterScene(kMenuSceneName, BuildMenuScene);
    world.RegisterScene(kGameplaySceneName, BuildGameplayScene);
}

bool IsGameSceneName(std::string_view name) {
    Log log;
    MemoryKeyValueStore prefs;
    World probe({log, prefs, nullptr}, 1);
    RegisterGameScenes(probe);
    return probe.sceneBuildIndex(name) >= 0;
}

}  // namespace dh
