/*
 * Runs a small battle scene with a level manager and the battle's own cameras, and checks that the
 * follow camera finds the spawned player, trails it and keeps its field of view. The scene is
 * registered as a build function, so a reload builds everything anew. The fixture opens the scene
 * but steps no frame: the player and the camera rig can be looked up only after a test has stepped
 * at least one. Lookups go through the static instances each time, so after a reload they give the
 * new objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/level_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "presentation/camera_rig_setup.h"
#include "scenes/battle/battle_camera_builder.h"

namespace dh {
namespace {

// The tracking check moves the player to (-5, 0, 9), 7 units away in x and 15 in z, so a camera
// left behind at the start cannot pass.
constexpr Vec3 kPlayerStart{2, 0, -6};
constexpr float kDt = 1.0f / 60.0f;

// The parts of the battle scene the follow camera depends on: a level manager that spawns the
// player (created first, so it starts first), then the scene's own cameras.
void BuildCameraBattle(World& world) {
    SceneObject& arena = world.CreateObject("Arena");
    SceneObject& start = world.CreateObject("Player Start");
    start.transform().SetPosition(kPlayerStart);
    LevelManager& level = world.CreateObject("Level Manager").AddComponent<LevelManager>();
    level.levels.push_back(Level{"Level 1", ObjectRef(&arena), {}});
    level.playerStartPos = ObjectRef(&start);
    // A bare tagged object stands in for the player, with no Player component. The function
    // captures nothing and builds into the world it is given, so it serves a reload as well.
    level.players.push_back(SceneTemplate{"Player", [](World& w, SceneObject* parent) -> SceneObject& {
                                              SceneObject& player = w.CreateObject("Player", parent);
                                              player.SetTag("Player");
                                              return player;
                                          }});
    BuildBattleCamera(world);
}

::testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    // One distance over all three axes, not a bound on each: 0.0008 off in both x and y is about
    // 0.0011 and fails the default tolerance.
    if (Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

struct FollowCamera : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    // Declared after the log and the store it is given, so it is built after them and destroyed
    // before them.
    World world{{log, prefs}, 1};

    FollowCamera() {
        world.RegisterScene("Gameplay", BuildCameraBattle);
        world.OpenFirstScene("Gameplay");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
    // Null while there is no level manager or it has spawned nobody, so callers assert on it
    // first.
    SceneObject* SpawnedPlayer() const {
        const LevelManager* level = LevelManager::Instance();
        return level ? level->playerObject.Get() : nullptr;
    }
    // Needs a registered rig, so call it only after the first frame.
    VirtualCamera& Vcam() const {
        const CameraRigSetup* rig = CameraRigSetup::Instance();
        EXPECT_NE(rig, nullptr);
        EXPECT_NE(rig->vcam.Get(), nullptr);
        return *rig->vcam.Get();
    }
    Camera& MainCamera() {
        Camera* main = Camera::main(world);
        EXPECT_NE(main, nullptr);
        return *main;
    }
    // Walks the player somewhere and lets the damped camera settle behind it.
    void ExpectCameraTracks(SceneObject& player) {
        player.transform().SetPosition({-5, 0, 9});
        // Four seconds at 60 frames a second, for the damping to die away to within the tolerance
        // of Near.
        Frames(240);
        const Transform& camera = MainCamera().transform();
        // The offset is added unrotated, so it is measured along the world's axes and not the
        // player's.
        EXPECT_TRUE(Near(camera.position(), Vec3{-5, 0, 9} + Vcam().followOffset));
        EXPECT_TRUE(Near(camera.forward(), (Vec3{-5, 0, 9} - camera.position()).Normalized()));
    }
};

TEST_F(FollowCamera, FollowsAndLooksAtThePlayerTheLevelManagerSpawned) {
    // Registered at start, once the level manager has spawned the player, not at creation.
    EXPECT_EQ(CameraRigSetup::Instance(), nullptr);
    Frames(1);
    SceneObject* player = SpawnedPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Vcam().follow.Get(), player);
    EXPECT_EQ(Vcam().lookAt.Get(), player);
    EXPECT_EQ(&Vcam().gameObject(), &CameraRigSetup::Instance()->gameObject());
    ExpectCameraTracks(*player);
}

TEST_F(FollowCamera, AfterAReloadFollowsTheNewPlayerNotTheOldOne) {
    Frames(1);
    // Handles instead of raw pointers, because they can be tested after the reload has destroyed
    // what they refer to.
    const ObjectRef oldPlayer(SpawnedPlayer());
    const Ref<CameraRigSetup> oldRig(CameraRigSetup::Instance());
    ASSERT_TRUE(oldPlayer);
    ASSERT_TRUE(oldRig);

    world.LoadScene("Gameplay");
    Frames(2);  // the scene changes at the end of the first frame and starts in the second
    SceneObject* newPlayer = SpawnedPlayer();
    ASSERT_NE(newPlayer, nullptr);
    EXPECT_FALSE(oldPlayer);
    EXPECT_FALSE(oldRig);
    // Asserted before Vcam is used, which goes through this instance.
    ASSERT_NE(CameraRigSetup::Instance(), nullptr);
    EXPECT_EQ(Vcam().follow.Get(), newPlayer);
    EXPECT_EQ(Vcam().lookAt.Get(), newPlayer);
    ExpectCameraTracks(*newPlayer);
}

TEST_F(FollowCamera, FieldOfViewStartsAt60AndStaysWhereLastSet) {
    Frames(1);
    EXPECT_FLOAT_EQ(Vcam().lens.fieldOfView, 60);
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, 60);

    // Where a slow-motion effect left it.
    Vcam().lens.fieldOfView = 43.5f;
    // Two seconds, in which nothing may ease the lens back to 60, and the main camera must show
    // the lens's value.
    Frames(120);
    EXPECT_FLOAT_EQ(Vcam().lens.fieldOfView, 43.5f);
    EXPECT_FLOAT_EQ(MainCamera().fieldOfView, 43.5f);
}

}  // namespace
}  // namespace dh
