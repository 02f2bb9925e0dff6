#pragma once
// A world with the game's scenes on the shipped assets and in-memory saves, for the benchmarks that
// run the real battle scene. Needs DUELHALL_SOURCE_DIR (the repository's top folder).

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/game_scenes.h"

namespace dh::bench {

struct GameplayWorld {
    Log log;
    MemoryKeyValueStore prefs;  // set saves here before OpenGameplay()
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    World world{{log, prefs, &assets}, 1};

    GameplayWorld() { RegisterGameScenes(world); }
    void OpenGameplay() { world.OpenFirstScene("Gameplay"); }
};

}  // namespace dh::bench
