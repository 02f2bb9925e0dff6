/*
 * Registers the scenes the game can load and answers name checks from that same registration, so a
 * scene added there is known to both.
 */
#include "scenes/game_scenes.h"

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/battle/gameplay_scene.h"
#include "scenes/event_system_builder.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/services/service_root_builder.h"
#include "scenes/services/splash_scene.h"

namespace dh {

void RegisterGameScenes(World& world) {
    world.RegisterScene(kSplashSceneName, BuildSplashScene);
    world.RegisterScene(kMenuSceneName, BuildMenuScene);
    world.RegisterScene(kGameplaySceneName, BuildGameplayScene);
}

bool IsGameSceneName(std::string_view name) {
    Log log;
    MemoryKeyValueStore prefs;
    // The log and the store are declared before the probe world, so they are destroyed after it.
    World probe({log, prefs, nullptr}, 1);
    RegisterGameScenes(probe);
    return probe.sceneBuildIndex(name) >= 0;
}

}  // namespace dh
