/*
 * Steps a small world by hand and checks two presentation components on bare objects. One test
 * moves a player, then compares the camera's facing with where the player ended up, and again once
 * the player is gone. The other calls the weapon display directly, with no frame run, and reads
 * which children are active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "presentation/camera_movement.h"
#include "presentation/player_mesh.h"

namespace dh {
namespace {

struct CameraDisplay : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
};

TEST_F(CameraDisplay, LookAtCameraTurnsToThePlayerAfterItMovedThisFrame) {
    struct Walker : Component {
        void Update() override { transform().Translate({1, 0, 0}); }
    };
    SceneObject& player = world.CreateObject("Player");
    player.transform().SetPosition({0, 0, 10});
    player.AddComponent<Walker>();
    SceneObject& camera = world.CreateObject("Camera");
    camera.transform().SetPosition({0, 5, 0});
    camera.AddComponent<CameraMovement>().player = ObjectRef(&player);

    world.Step(0.02f);
    // Measured from the player's place after the step, (1, 0, 10). A camera that turned before
    // Walker's Update would face (0, 0, 10) and miss by about 0.09, far outside the tolerance.
    const Vec3 toPlayer = (Vec3{1, 0, 10} - Vec3{0, 5, 0}).Normalized();
    EXPECT_LT(Distance(camera.transform().forward(), toPlayer), 1e-4f);
    EXPECT_EQ(camera.transform().position(), (Vec3{0, 5, 0}));  // it turns, it does not travel

    const Quat facing = camera.transform().rotation();
    world.Destroy(player);
    world.Step(0.02f);
    // With its target destroyed the camera keeps its last rotation, compared exactly since nothing
    // should write it.
    EXPECT_EQ(camera.transform().rotation(), facing);
}

TEST_F(CameraDisplay, DisplayCharacterShowsOnlyTheChosenWeapon) {
    SceneObject& holder = world.CreateObject("Weapons");
    std::vector<SceneObject*> weapons;
    for (const char* name : {"Sword", "Axe", "Mace"}) weapons.push_back(&world.CreateObject(name, &holder));
    PlayerMesh& mesh = world.CreateObject("Display Knight").AddComponent<PlayerMesh>();
    mesh.weaponsParent = ObjectRef(&holder);

    struct Case {
        int index;
        std::vector<bool> shown;
    };
    // Index 3 is one past the last child and -1 lies below the first; both hide every weapon.
    for (const Case& c : {Case{2, {false, false, true}}, Case{0, {true, false, false}},
                          Case{3, {false, false, false}}, Case{-1, {false, false, false}}}) {
        // Without this, index -1 would pass even if the call did nothing, because index 3 left all
        // weapons hidden.
        for (SceneObject* weapon : weapons) weapon->SetActive(true);
        mesh.ShowOnlyWeapon(c.index);
        for (size_t i = 0; i < weapons.size(); ++i)
            EXPECT_EQ(weapons[i]->activeSelf(), c.shown[i]) << "index " << c.index << ", child " << i;
    }
}

}  // namespace
}  // namespace dh
