// The wall check before a recoil: root motion goes off only when a volume stands within reach
// behind the enemy's waist, and an enemy whose root motion is already off stays so.

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "platform/physics/box_collider.h"

namespace dh::testing {
namespace {

using EnemyWallCheck = EnemyFixture;

TEST_F(EnemyWallCheck, RootMotionGoesOffOnlyForAVolumeCloseBehind) {
    struct Case {
        const char* name;
        bool rootMotion;
        float wallOffset;  // along the enemy's back (+z here); 0: no wall
        bool rootMotionAfter;
    };
    const Case cases[] = {
        {"wall close behind", true, 0.8f, false},
        {"wall beyond the check", true, Enemy::kWallCheckDistance + 0.6f, true},
        {"wall in front", true, -0.8f, true},
        {"nothing around", true, 0, true},
        {"already off", false, 0.8f, false},
    };
    levels = {{static_cast<int>(std::size(cases))}};
    OpenBattle();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Enemy& e = E(i);
        const Vec3 at{10.0f * static_cast<float>(i + 1), 0, 5};  // far apart, facing -z
        e.transform().SetPosition(at);
        e.transform().SetRotation(Quat::LookRotation({0, 0, -1}));
        if (c.wallOffset != 0) {
            SceneObject& wall = world.CreateObject("Wall");
            wall.transform().SetPosition(at + Vec3{0, 1, c.wallOffset});
            wall.AddComponent<BoxCollider>().size = {2, 2, 0.2f};
        }
        e.animator()->SetApplyRootMotion(c.rootMotion);
        e.CheckForWalls();
        EXPECT_EQ(e.animator()->applyRootMotion(), c.rootMotionAfter);
    }
}

}  // namespace
}  // namespace dh::testing
