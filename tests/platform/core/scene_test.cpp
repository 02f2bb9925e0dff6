#include <gtest/gtest.h>

#include <stdexcept>

#include "world_fixture.h"

namespace dh::testing {
namespace {

struct Scenes : WorldFixture {
    std::vector<std::string> journal;
    void SetUp() override {
        for (const char* name : {"QX_SplashScreen", "Menu", "Gameplay"}) {
            world.RegisterScene(name, [this, n = std::string(name)](World& w) {
                w.CreateObject(n + " root").AddComponent<Recorder>(journal, n);
            });
        }
    }
};

TEST_F(Scenes, BuildNumbersFollowRegistration) {
    EXPECT_EQ(world.sceneBuildIndex("QX_SplashScreen"), 0);
    EXPECT_EQ(world.sceneBuildIndex("Gameplay"), 2);
    EXPECT_THROW(world.LoadScene("Nowhere"), std::out_of_range);
    // Three scenes take the numbers 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(world.LoadScene(3), std::out_of_range);
}

TEST_F(Scenes, LoadTakesEffectAfterTheFrameAndKeepsKeptObjects) {
    struct Loader : Component {
        bool requested = false;
        bool ranOnAfterRequest = false;
        void Update() override {
            if (requested) return;
            requested = true;
            world().LoadScene("Gameplay");
            ranOnAfterRequest = world().FindObject("Menu root") != nullptr;  // still the old scene
        }
    };
    world.LoadScene("Menu");
    Frames(2, 0.001f);
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_EQ(world.activeSceneBuildIndex(), 1);
    SceneObject& kept = world.CreateObject("Kept");
    world.KeepAcrossLoads(kept);
    auto& loader = kept.AddComponent<Loader>();
    journal.clear();
    Frames(1, 0.001f);
    EXPECT_TRUE(loader.ranOnAfterRequest);
    EXPECT_EQ(world.activeSceneName(), "Gameplay");
    EXPECT_EQ(world.FindObject("Menu root"), nullptr);
    EXPECT_NE(world.FindObject("Kept"), nullptr);
    // The old scene got its last steps and its destruction; the new one exists, not yet started.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Menu.update", "Menu.late", "Menu.destroy", "Gameplay.awake"}));
    Frames(1, 0.001f);
    EXPECT_EQ(journal[4], "Gameplay.start");
}

TEST_F(Scenes, BackgroundLoadHoldsActivationUntilAllowed) {
    world.LoadScene(0);
    Frames(1);
    world.SetBackgroundLoadSeconds(0.5f);
    auto op = world.LoadSceneAsync(1);
    float last = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1, 0.1f);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);  // allowed by default: took over
    EXPECT_EQ(world.activeSceneName(), "Menu");

    auto held = world.LoadSceneAsync(2);
    held->allowSceneActivation = false;
    // 20 frames of 0.1 s make 2 s, four times the load time, so only the flag still holds progress
    // at 0.9.
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(world.activeSceneName(), "Menu");
    held->allowSceneActivation = true;
    Frames(1, 0.1f);
    EXPECT_TRUE(held->isDone());
    EXPECT_EQ(world.activeSceneName(), "Gameplay");
}

// A creation step that throws (bad data found as a template wakes) reaches the caller as the
// exception it is, never ending the program: from a scene build, and from a batch that a running
// component opens (the world rethrows it once the pass is over).
TEST(CreationErrors, ACreationStepThatThrowsReachesTheCaller) {
    struct Fussy : Component {
        void Awake() override { throw std::runtime_error("bad graph"); }
    };
    struct Spawner : Component {
        void Start() override {
            World::CreationBatch batch(world());
            world().CreateObject("spawned").AddComponent<Fussy>();
        }
    };
    for (const bool inBuild : {true, false}) {
        SCOPED_TRACE(inBuild ? "scene build" : "batch in a start step");
        Log log;
        MemoryKeyValueStore prefs;
        World world{{log, prefs}, 1};
        world.RegisterScene("Gameplay", [inBuild](World& w) {
            if (inBuild)
                w.CreateObject("fussy").AddComponent<Fussy>();
            else
                w.CreateObject("spawner").AddComponent<Spawner>();
        });
        if (inBuild) {
            EXPECT_THROW(world.OpenFirstScene("Gameplay"), std::runtime_error);
        } else {
            world.OpenFirstScene("Gameplay");
            EXPECT_THROW(world.Step(1.0f / 60), std::runtime_error);
        }
    }
}

}  // namespace
}  // namespace dh::testing
