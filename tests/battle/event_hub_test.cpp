// The hub as the game's scenes use it: one hub kept across loads, listeners of each scene's
// components, and later copies that stay out of the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/managers_builder.h"

namespace dh {
namespace {

// Listens to OnLevelLoad from its start, like the scene's managers do, and notes its scene.
class SceneListener : public Component {
  public:
    SceneListener(std::vector<int>& calls, int scene) : calls_(calls), scene_(scene) {}
    void Start() override { EventManager::Instance()->OnLevelLoad.AddListener(this, &SceneListener::Heard); }
    void Heard() { calls_.push_back(scene_); }

  private:
    std::vector<int>& calls_;
    int scene_;
};

TEST(GameHub, OneHubServesEveryLoadAndOnlyTheLiveSceneHearsIt) {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    std::vector<int> calls;
    int loads = 0;
    world.RegisterScene("Gameplay", [&](World& w) {
        BuildPersistentManagers(w);
        w.CreateObject("Listener").AddComponent<SceneListener>(calls, ++loads);
    });
    world.OpenFirstScene("Gameplay");
    world.Step(0.02f);
    EventManager* hub = EventManager::Instance();
    ASSERT_TRUE(hub);
    hub->OnLevelLoad.Invoke();
    EXPECT_EQ(calls, std::vector<int>{1});

    for (int reload = 0; reload < 2; ++reload) {
        world.LoadScene("Gameplay");
        world.Step(0.02f);  // the reload, at the end of the frame
        world.Step(0.02f);  // the new scene starts
    }
    EXPECT_EQ(EventManager::Instance(), hub);
    EXPECT_EQ(world.FindObjectsOfType<EventManager>().size(), 1u);
    calls.clear();
    hub->OnLevelLoad.Invoke();
    EXPECT_EQ(calls, std::vector<int>{3});  // the listeners of scenes 1 and 2 are skipped

    // A hub made some other way later finds the live one and stays unregistered.
    auto& copy = world.CreateObject("Stray Hub").AddComponent<EventManager>();
    EXPECT_FALSE(copy.registered());
    EXPECT_EQ(EventManager::Instance(), hub);
    world.Destroy(copy.gameObject());
    world.Step(0.02f);
    EXPECT_EQ(EventManager::Instance(), hub);
}

}  // namespace
}  // namespace dh
