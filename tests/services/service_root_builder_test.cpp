// One set of service managers serves every scene of a run.

#include <gmock/gmock.h>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/services/service_root_builder.h"
#include "services/keep_first_service_root.h"
#include "services/qx_ad_manager.h"
#include "services/qx_analytics_manager.h"

namespace dh::testing {
namespace {

// Checks that one service root, with its managers side by side on it, outlives scene loads and
// stays the one the Instance accessors return. Two things keep it single: BuildServiceObjects
// hands back a live root instead of making another, and KeepFirstServiceRoot removes a copy put
// together by other means. The tests compare addresses and count the managers, so a replacement
// would be noticed.
struct ServiceRootBuilderTest : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
};

TEST_F(ServiceRootBuilderTest, ManagersOfTheFirstSceneServeLaterScenes) {
    world.RegisterScene("First", [](World& w) { BuildServiceObjects(w); });
    world.RegisterScene("Second", [](World& w) {
        w.CreateObject("Scenery");
        BuildServiceObjects(w);
    });
    world.OpenFirstScene("First");
    QXAdManager* ads = QXAdManager::Instance();
    QXAnalyticsManager* reports = QXAnalyticsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(&ads->gameObject(), &reports->gameObject());
    EXPECT_EQ(ads->gameObject().name(), "QXSDK");
    // Serves as a mark on this manager: it must still be set after the loads.
    ads->sdkLoaded = true;

    // The second pass loads the scene over itself, so the root must also survive leaving a scene
    // that called the builder.
    for (int load = 0; load < 2; ++load) {
        world.LoadScene("Second");
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(world.activeSceneName(), "Second");
        EXPECT_EQ(QXAdManager::Instance(), ads);
        EXPECT_EQ(QXAnalyticsManager::Instance(), reports);
        EXPECT_TRUE(ads->sdkLoaded);
        EXPECT_EQ(world.FindObjectsOfType<QXAdManager>().size(), 1u);
        EXPECT_EQ(world.FindObjectsOfType<QXAnalyticsManager>().size(), 1u);
    }
}

TEST_F(ServiceRootBuilderTest, BuildingAgainReturnsTheLiveRoot) {
    SceneObject& first = BuildServiceObjects(world);
    SceneObject& second = BuildServiceObjects(world);
    // The same address means the second call created nothing.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.keptAcrossLoads());
}

TEST_F(ServiceRootBuilderTest, ALaterCopyRemovesItself) {
    SceneObject& root = BuildServiceObjects(world);
    SceneObject* copy = nullptr;
    {
        // Groups the object and its three components, so the copy is complete when it is judged.
        // It must be gone once the batch closes, before any frame is stepped.
        World::CreationBatch batch(world);
        copy = &world.CreateObject("QXSDK");
        copy->AddComponent<KeepFirstServiceRoot>();
        copy->AddComponent<QXAdManager>();
        copy->AddComponent<QXAnalyticsManager>();
    }
    EXPECT_FALSE(copy->IsAlive());
    // The copy's managers must not take over Instance on the way out.
    EXPECT_EQ(&QXAdManager::Instance()->gameObject(), &root);
    EXPECT_EQ(&QXAnalyticsManager::Instance()->gameObject(), &root);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.FindObjectsOfType<QXAdManager>().size(), 1u);
}

}  // namespace
}  // namespace dh::testing
