// The kept game hub across many battle reloads of the real "Gameplay" scene: the listeners of each
// outgoing scene's components must not pile up on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

struct CountedEvent {
    std::string name;
    std::function<size_t()> count;
};

std::vector<CountedEvent> EveryEvent(EventManager& hub) {
    std::vector<CountedEvent> out;
    ForEachHubEvent(hub, [&](std::string_view name, auto& event) {
        out.push_back({std::string(name), [&event] { return event.ListenerCount(); }});
    });
    return out;
}

TEST(KeptHub, ListenerCountsStayBoundedOverManyBattleReloads) {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 3};
    RegisterGameScenes(world);
    world.OpenFirstScene("Gameplay");
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    };
    run(10);
    EventManager* hub = EventManager::Instance();
    ASSERT_TRUE(hub);
    const std::vector<CountedEvent> events = EveryEvent(*hub);
    ASSERT_EQ(events.size(), HubEventNames<EventManager>().size());

    // Every count may swing as listeners come and go, but the second half of the reloads must not
    // reach higher than the first half did.
    constexpr int kReloads = 200;
    std::vector<size_t> firstHalf(events.size(), 0), secondHalf(events.size(), 0);
    for (int reload = 1; reload <= kReloads; ++reload) {
        LevelManager::Instance()->PlayNextLevel();
        run(10);
        ASSERT_EQ(EventManager::Instance(), hub);
        auto& most = reload <= kReloads / 2 ? firstHalf : secondHalf;
        for (size_t e = 0; e < events.size(); ++e) most[e] = std::max(most[e], events[e].count());
    }
    for (size_t e = 0; e < events.size(); ++e) EXPECT_LE(secondHalf[e], firstHalf[e]) << events[e].name;
}

}  // namespace
}  // namespace dh
