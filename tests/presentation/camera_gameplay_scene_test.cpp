#include <gtest/gtest.h>

#include "battle/level_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "presentation/camera_rig_setup.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

// The real battle scene: its build order must let the level manager spawn the player before the
// camera rig looks for it, on the first load and on every reload.
TEST(GameplaySceneCamera, FollowsThePlayerSpawnedByEachLoadOfTheScene) {
    Log log;
    MemoryKeyValueStore prefs;
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    World world{{log, prefs, &assets}, 1};
    RegisterGameScenes(world);
    world.OpenFirstScene(kGameplaySceneName);

    ObjectRef previous;
    for (int load = 0; load < 2; ++load) {
        if (load > 0) world.LoadScene(kGameplaySceneName);
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
        ASSERT_NE(LevelManager::Instance(), nullptr) << "load " << load;
        const CameraRigSetup* rig = CameraRigSetup::Instance();
        ASSERT_NE(rig, nullptr) << "load " << load;
        ASSERT_NE(rig->vcam.Get(), nullptr) << "load " << load;
        const ObjectRef player = LevelManager::Instance()->playerObject;
        ASSERT_TRUE(player) << "load " << load;
        EXPECT_FALSE(previous) << "load " << load;
        EXPECT_EQ(rig->vcam->follow.Get(), player.Get()) << "load " << load;
        EXPECT_EQ(rig->vcam->lookAt.Get(), player.Get()) << "load " << load;
        ASSERT_NE(Camera::main(world), nullptr);
        EXPECT_FLOAT_EQ(Camera::main(world)->fieldOfView, 60) << "load " << load;
        previous = player;
    }
}

}  // namespace
}  // namespace dh
