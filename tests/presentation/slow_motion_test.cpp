// The slow motion of a battle always ends: however the enemies' slow-downs and returns and the
// defence control's return overlap, once nobody asks for more the time scale is back at 1 and the
// follow camera's field of view at 60 within about a second. On the real battle scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "presentation/camera_rig_setup.h"
#include "presentation/game_ui_manager.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60;

// SlowDown and Return are each one call on an enemy; Defence is the start and end of a defence in
// the same frame, so the control's own time return begins at once.
enum class Ask { SlowDown, Return, Defence };
struct Step {
    float at;  // real seconds from the start of the case
    Ask ask;
};
struct Case {
    const char* name;
    // Kept in ascending order of time and never empty: the loop below stops at the first step that
    // is not yet due, and takes the last one as the moment the asking ends.
    std::vector<Step> steps;
};

const Case kCases[] = {
    {"one slow-down and its return", {{0, Ask::SlowDown}, {0.8f, Ask::Return}}},
    {"a return asked while the slow-down still pulls", {{0, Ask::SlowDown}, {0.05f, Ask::Return}}},
    {"a defence within 0.4 s of a slow-down, then another's slow-down and both returns",
     {{0, Ask::SlowDown},
      {0.1f, Ask::Defence},
      {0.4f, Ask::SlowDown},
      {0.8f, Ask::Return},
      {1.2f, Ask::Return}}},
    {"a defence, then the enemy's own return",
     {{0, Ask::SlowDown}, {0.1f, Ask::Defence}, {0.15f, Ask::SlowDown}, {0.5f, Ask::Return}}},
    {"two kills a little apart",
     {{0, Ask::SlowDown}, {0.8f, Ask::Return}, {0.85f, Ask::SlowDown}, {1.65f, Ask::Return}}},
    {"two slow-downs then two returns",
     {{0, Ask::SlowDown}, {0.02f, Ask::SlowDown}, {0.6f, Ask::Return}, {0.62f, Ask::Return}}},
};

TEST(SlowMotionEnds, OnceNothingMoreIsAskedTimeAndViewAreBackWithinASecond) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
        Log log;
        MemoryKeyValueStore prefs;
        // With this key stored the tutorial overlay stays hidden, so its own change of the time
        // scale cannot mix with the one tested here.
        prefs.SetInt("CheckFirstTime", 1);
        World world{{log, prefs, &assets}, 8};
        RegisterGameScenes(world);
        world.OpenFirstScene(kGameplaySceneName);
        for (int i = 0; i < 3; ++i) world.Step(kFrame);
        ASSERT_FALSE(EnemyManager::Instance()->enemies.empty());
        Enemy& enemy = *EnemyManager::Instance()->enemies.front().Get();
        GameUIManager& ui = *GameUIManager::Instance();
        VirtualCamera& vcam = *CameraRigSetup::Instance()->vcam.Get();

        float now = 0;
        size_t next = 0;
        bool slowed = false;
        const float last = c.steps.back().at;
        while (now < last + 1.0f) {
            // The index outlives the frame, so each step is asked once, in the first frame that
            // has reached its time. A step at 0.02 s waits for the third frame, at about 0.033 s,
            // because the second is only at 0.017 s.
            for (; next < c.steps.size() && c.steps[next].at <= now; ++next) {
                switch (c.steps[next].ask) {
                    case Ask::SlowDown:
                        enemy.DecreaseTimeScale();
                        break;
                    case Ask::Return:
                        enemy.IncreaseTimeScale();
                        break;
                    case Ask::Defence:
                        ui.StartDefense();
                        ui.EndDefense();
                        break;
                }
            }
            world.Step(kFrame);
            now += kFrame;
            // Remembers a slow-down seen in any frame. Without it, a case in which time never
            // slowed would pass the final checks.
            slowed |= world.time().timeScale() < 0.9f;
        }
        EXPECT_TRUE(slowed) << "the case slowed the game at all";
        EXPECT_EQ(world.time().timeScale(), 1.0f);
        EXPECT_NEAR(vcam.lens.fieldOfView, 60.0f, 0.01f);
        // Left alone a while longer, nothing moves them.
        for (int i = 0; i < 120; ++i) world.Step(kFrame);
        // Another 120 frames are two more seconds, enough to show a late pull that was still
        // running when the first checks passed.
        EXPECT_EQ(world.time().timeScale(), 1.0f);
        EXPECT_NEAR(vcam.lens.fieldOfView, 60.0f, 0.01f);
    }
}

}  // namespace
}  // namespace dh
