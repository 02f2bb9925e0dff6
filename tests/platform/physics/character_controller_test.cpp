/*
 * Moves capsule characters against walls, other characters and their own parts, and checks where
 * they end up and what velocity they report. Most tests call Move directly and read the transform
 * straight after; the velocity test instead drives Move from a component's Update, because it
 * needs real frame times. Tests that loop over cases build at the same spot each time, so they
 * destroy their objects and run the physics on before the next case.
 */
#include <functional>

#include "physics_fixture.h"

namespace dh::testing {
namespace {

struct Controllers : PhysicsFixture {
    // A character standing on the floor: capsule from y = 0 to 2, radius 0.5.
    CharacterController& Character(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
        // Raising the centre by 1 puts the object's own position at the capsule's feet.
        auto& c = Object(name, position, parent).AddComponent<CharacterController>();
        c.center = {0, 1, 0};
        return c;
    }
    // A wall whose face, turned by `yaw` degrees, passes through `facePoint` and faces along
    // the rotated -x.
    SceneObject& Wall(Vec3 facePoint, float yaw) {
        Quat turn = Quat::Euler(0, yaw, 0);
        // The box is 1 thick, so its centre sits half a unit behind the face. With facePoint x = 2
        // and no yaw, the centre is at 2.5 and the face at 2.
        SceneObject& wall = Object("Wall", facePoint + turn * Vec3{0.5f, 0, 0});
        wall.transform().SetRotation(turn);
        wall.AddComponent<BoxCollider>().size = {1, 4, 40};
        return wall;
    }
};

TEST_F(Controllers, SlidesAlongAWallKeepingTheTangentialPart) {
    for (float yaw : {0.0f, 30.0f, -70.0f}) {
        SCOPED_TRACE(yaw);
        Quat turn = Quat::Euler(0, yaw, 0);
        // The normal points out of the wall towards the character, and the other vector runs along
        // its face.
        Vec3 normal = turn * Vec3{-1, 0, 0}, along = turn * Vec3{0, 0, 1};
        SceneObject& wall = Wall({0, 0, 0}, yaw);
        // Touching the wall, then pushing diagonally into it, in one move and in many small ones.
        CharacterController& c = Character("Hero", normal * 0.5f);
        Vec3 start = c.transform().position();
        // A 0.5 long push, 0.3 into the wall and 0.4 along it. The first part must vanish and the
        // second survive in full.
        CollisionFlags flags = c.Move(-normal * 0.3f + along * 0.4f);
        EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
        Vec3 moved = c.transform().position() - start;
        EXPECT_NEAR(Dot(moved, along), 0.4f, 1e-4f);
        EXPECT_NEAR(Dot(moved, normal), 0.0f, 1e-4f);

        // Fifty pushes add 50 * 0.02 = 1 to the earlier 0.4 along the wall, hence 1.4. They also
        // press 2.5 units into it, which would show up any slow creep through the face.
        for (int i = 0; i < 50; ++i) c.Move(-normal * 0.05f + along * 0.02f);
        moved = c.transform().position() - start;
        EXPECT_NEAR(Dot(moved, along), 1.4f, 1e-3f);
        EXPECT_GT(Dot(moved, normal), -1e-3f) << "never inside the wall";

        world.Destroy(wall);
        world.Destroy(c.gameObject());
        FixedSteps();
    }
}

TEST_F(Controllers, AMoveFarIntoAWallStopsAtItsFace) {
    Wall({2, 0, 0}, 0);
    CharacterController& c = Character("Hero", {0, 0, 0});
    // The wall fills x = 2 to 3, so the move's end at 10 is in free space. Testing only the end
    // point would let the character through; stopping at 2 - 0.5 = 1.5 takes a check along the
    // way.
    c.Move({10, 0, 0});
    EXPECT_NEAR(c.transform().position().x, 1.5f, 1e-4f);
}

struct BlockerCase {
    const char* name;
    // Runs after both objects exist, since one case hangs its capsule on the hero instead of on
    // the other object.
    std::function<void(Controllers&, SceneObject& other, SceneObject& hero)> make;
    bool blocks;
};

TEST_F(Controllers, OtherCharactersSolidCapsulesBlockAndOthersDoNot) {
    // The explicit reference return matters: plain deduction would return a copy, and flags set by
    // the cases would never reach the real component.
    auto capsule = [](SceneObject& o) -> CapsuleCollider& {
        auto& c = o.AddComponent<CapsuleCollider>();
        c.center = {0, 1, 0};
        return c;
    };
    auto controller = [](SceneObject& o) -> CharacterController& {
        auto& c = o.AddComponent<CharacterController>();
        c.center = {0, 1, 0};
        return c;
    };
    const BlockerCase cases[] = {
        {"controller", [&](Controllers&, SceneObject& o, SceneObject&) { controller(o); }, true},
        {"solid capsule", [&](Controllers&, SceneObject& o, SceneObject&) { capsule(o); }, true},
        {"controller not colliding",
         [&](Controllers&, SceneObject& o, SceneObject&) { controller(o).detectCollisions = false; }, false},
        {"trigger capsule", [&](Controllers&, SceneObject& o, SceneObject&) { capsule(o).isTrigger = true; },
         false},
        {"disabled capsule",
         [&](Controllers&, SceneObject& o, SceneObject&) { capsule(o).SetEnabled(false); }, false},
        {"own body's capsule",
         [&](Controllers& f, SceneObject& o, SceneObject& hero) {
             SceneObject& part = f.Object("Body", o.transform().position(), &hero);
             capsule(part);
         },
         false},
    };
    for (const BlockerCase& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& other = Object("Other", {1, 0, 0});
        CharacterController& hero = Character("Hero", {0, 0, 0});
        test.make(*this, other, hero.gameObject());

        // The two start touching, 1 apart with radii of 0.5. The unblocked end (0.6, 0.6) would be
        // only about 0.72 from the other's centre, so a blocking capsule has to turn the move
        // aside.
        hero.Move({0.6f, 0, 0.6f});
        Vec3 p = hero.transform().position();
        if (test.blocks) {
            EXPECT_GE(Distance(Flat(p), {1, 0, 0}), 1.0f - 1e-4f) << "stays outside the other capsule";
            EXPECT_GT(p.z, 0.3f) << "slides around it";
            EXPECT_LT(p.x, 0.6f);
        } else {
            EXPECT_NEAR(p.x, 0.6f, 1e-5f);
            EXPECT_NEAR(p.z, 0.6f, 1e-5f);
        }
        world.Destroy(other);
        world.Destroy(hero.gameObject());
        FixedSteps();
    }
}

TEST_F(Controllers, VelocityIsTheDisplacementOverTheFrameTime) {
    // Needs a CharacterController on the same object, as the lookup is not checked. Scaling by
    // deltaTime means the reported velocity should come back as perSecond when nothing is in the
    // way.
    struct Walker : Component {
        Vec3 perSecond;
        void Update() override {
            gameObject().GetComponent<CharacterController>()->Move(perSecond * world().time().deltaTime());
        }
    };
    Wall({3, 0, 0}, 0);
    CharacterController& c = Character("Hero", {0, 0, 0});
    auto& walker = c.gameObject().AddComponent<Walker>();
    walker.perSecond = {3, 0, 4};
    world.Step(1.0f / 60);
    EXPECT_NEAR(c.velocity().x, 3, 1e-3f);
    EXPECT_NEAR(c.velocity().z, 4, 1e-3f);
    // Holds even though the requested move has no downward part.
    EXPECT_TRUE(c.isGrounded());

    // At 3 units a second the capsule meets the wall at x = 2.5 after about 50 frames, so 120 are
    // plenty. Velocity then follows the distance really covered, not the 3 still being asked for.
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);  // against the wall by now
    EXPECT_NEAR(c.velocity().x, 0, 1e-3f);
    EXPECT_NEAR(c.velocity().z, 4, 1e-3f);

    world.time().SetTimeScale(0);
    world.Step(1.0f / 60);
    // Dividing no displacement by no time would give NaN, which fails this exact comparison.
    EXPECT_EQ(c.velocity(), Vec3::Zero());
}

TEST_F(Controllers, ADisabledControllerDoesNotMove) {
    CharacterController& c = Character("Hero", {0, 0, 0});
    c.SetEnabled(false);
    // Called without any world step, so position and velocity are read just as Move leaves them.
    c.Move({1, 0, 0});
    EXPECT_EQ(c.transform().position(), Vec3::Zero());
    EXPECT_EQ(c.velocity(), Vec3::Zero());
}

}  // namespace
}  // namespace dh::testing
