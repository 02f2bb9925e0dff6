// The service event hub lives with the service root, so handlers added in the first scene are
// still called after scene loads, and handlers of a scene that has gone are skipped.

#include <gmock/gmock.h>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/services/service_root_builder.h"
#include "services/qx_event_manager.h"

namespace dh::testing {
namespace {

struct Listener : Component {
    int heard = 0;
    void Start() override { QXEventManager::Instance()->AdNetworkLoaded.AddListener(this, &Listener::Hear); }
    void Hear() { ++heard; }
};

TEST(ServiceHubTest, ServesEveryLaterSceneAndSkipsHandlersOfScenesThatHaveGone) {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    Listener* later = nullptr;
    world.RegisterScene("First", [&](World& w) {
        BuildServiceObjects(w);
        w.CreateObject("Listener").AddComponent<Listener>();
    });
    world.RegisterScene("Second", [&](World& w) {
        BuildServiceObjects(w);
        later = &w.CreateObject("Listener").AddComponent<Listener>();
    });
    world.OpenFirstScene("First");
    world.Step(0.02f);
    QXEventManager* hub = QXEventManager::Instance();
    int persistent = 0;
    hub->AdNetworkLoaded.AddListener(hub, [&] { ++persistent; });

    world.LoadScene("Second");
    world.Step(0.02f);
    world.Step(0.02f);
    ASSERT_EQ(QXEventManager::Instance(), hub) << "one hub for the whole run";
    ASSERT_EQ(world.FindObjectsOfType<QXEventManager>().size(), 1u);
    hub->AdNetworkLoaded.Invoke();
    EXPECT_EQ(later->heard, 1);
    EXPECT_EQ(persistent, 1);
    // The first scene's listener went with its scene: raising skips it (under the address
    // sanitizer a call on it would be a use after free).

    // Events nobody handles do nothing.
    hub->AllSDKsLoaded.Invoke();
    hub->OnCrossPromoLoaded.Invoke();
    EXPECT_EQ(later->heard, 1);
}

}  // namespace
}  // namespace dh::testing
