#include <functional>

#include "physics_fixture.h"

namespace dh::testing {
namespace {

using DegenerateInput = PhysicsFixture;

TEST_F(DegenerateInput, VolumesOfNoSizeStillMeetAndNeverBreakAnything) {
    SceneObject& zone = Object("Zone", {0, 0, 0});
    auto& box = zone.AddComponent<BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    Listen(zone, "zone");
    Sphere(Object("Point", {0.5f, 0, 0}), 0, false);
    auto& flat = Object("Flat", {-0.5f, 0, 0}).AddComponent<CapsuleCollider>();
    flat.radius = 0;
    flat.height = 0;
    SceneObject& squashed = Object("Squashed", {0, 0.5f, 0});
    squashed.transform().SetLocalScale({0, 0, 0});
    squashed.AddComponent<BoxCollider>();
    SceneObject& broken = Object("Broken", {std::nanf(""), 0, 0});
    Sphere(broken, 1, false);
    Sphere(Object("Huge", {0, 0, 0}), std::numeric_limits<float>::infinity(), false);

    FixedSteps(2);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"zone<-Point", "zone<-Flat", "zone<-Squashed"}));

    // A solid floor under them all. Rays down from inside the zone (which a ray leaving it does not
    // meet): past the point and the flat capsule, which have no surface to meet, to the floor; onto
    // the squashed box, which keeps its centre; never the broken or the infinite sphere. Figures
    // stay finite; a ray that misses everything says so.
    SceneObject& floor = Object("Floor", {0, -3, 0});
    floor.AddComponent<BoxCollider>().size = {10, 1, 10};
    FixedSteps(1);
    TakeJournal();
    RaycastHit hit;
    struct Ray {
        Vec3 from;
        const char* reaches;
        float distance;
    };
    for (const Ray& ray : {Ray{{0.5f, 0.9f, 0}, "Floor", 3.4f}, Ray{{-0.5f, 0.9f, 0}, "Floor", 3.4f},
                           Ray{{0, 0.9f, 0}, "Squashed", 0.4f}, Ray{{0.5f, 0.9f, 0.1f}, "Floor", 3.4f}}) {
        ASSERT_TRUE(physics.Raycast(ray.from, {0, -1, 0}, 10, hit)) << ray.reaches;
        ASSERT_TRUE(hit.object);
        EXPECT_EQ(hit.object->name(), ray.reaches);
        EXPECT_NEAR(hit.distance, ray.distance, 1e-4f) << ray.reaches;
        EXPECT_TRUE(IsFinite(hit.point) && IsFinite(hit.normal)) << ray.reaches;
    }
    EXPECT_FALSE(physics.Raycast({0.5f, 3, 0.1f}, {0, 1, 0}, 10, hit));
    EXPECT_FALSE(physics.Raycast({20, 0, 0}, {1, 0, 0}, 10, hit));
    std::vector<Collider*> found;
    EXPECT_EQ(physics.OverlapSphere({0.5f, 0, 0}, 0, found), 2u);  // the zone and the point
}

// A volume in contact that is only moved, to a pose that breaks it, leaves its contacts like one
// switched off, and begins them again once its pose is whole. The pose may break in any part, and
// in the object's own transform or its parent's.
TEST_F(DegenerateInput, VolumeMovedToABrokenPoseLeavesItsContactsUntilMendedEvenThroughItsParent) {
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(Transform&)> breakPose;
    };
    const Case cases[] = {
        {"position",
         [&](Transform& t) {
             t.SetLocalPosition({nan, 0, 0});
         }},
        {"scale",
         [&](Transform& t) {
             t.SetLocalScale({1, inf, 1});
         }},
        {"rotation",
         [&](Transform& t) {
             t.SetLocalRotation({nan, 0, 0, 1});
         }},
    };
    SceneObject& zone = Object("Zone", {0, 0, 0});
    Sphere(zone, 1, true);
    Listen(zone, "zone");
    for (const Case& c : cases)
        for (bool throughParent : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (throughParent ? " of the parent" : ""));
            SceneObject& holder = Object("Holder", {0, 0, 0});
            SceneObject& blade = Object("Blade", {0.5f, 0, 0}, &holder);
            Sphere(blade, 0.5f, false);
            FixedSteps();
            EXPECT_EQ(TakeJournal(), std::vector<std::string>{"zone<-Blade"});
            Transform& broken = throughParent ? holder.transform() : blade.transform();
            const Vec3 position = broken.localPosition(), scale = broken.localScale();
            const Quat rotation = broken.localRotation();
            c.breakPose(broken);
            FixedSteps();
            EXPECT_EQ(physics.contactCount(), 0u);
            broken.SetLocalPosition(position);
            broken.SetLocalScale(scale);
            broken.SetLocalRotation(rotation);
            FixedSteps();
            EXPECT_EQ(TakeJournal(), std::vector<std::string>{"zone<-Blade"}) << "begins again once mended";
            world.Destroy(holder);
            FixedSteps();
        }
}

TEST_F(DegenerateInput, ControllerMovesStayFinite) {
    SceneObject& wall = Object("Wall", {1, 0, 0});
    wall.AddComponent<BoxCollider>().size = {0.5f, 4, 4};
    auto& point = Object("PointController", {0, 0, 0}).AddComponent<CharacterController>();
    point.radius = 0;
    point.height = 0;
    point.Move({5, 0, 0.5f});
    EXPECT_TRUE(IsFinite(point.transform().position()));
    // Unhindered, the move would end at x 5; the wall's near face is at 0.75.
    EXPECT_LT(point.transform().position().x, 1.0f) << "a point is stopped by the wall too";

    auto& normal = Object("Hero", {-3, 0, 0}).AddComponent<CharacterController>();
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    for (Vec3 motion : {Vec3{nan, 0, 0}, Vec3{inf, 0, 0}, Vec3{0, 0, 0}}) {
        normal.Move(motion);
        EXPECT_EQ(normal.transform().position(), (Vec3{-3, 0, 0}));
        EXPECT_EQ(normal.velocity(), Vec3::Zero());
    }
    // Finite, yet its square, 1e60, overflows a float.
    normal.Move({1e30f, 0, 0});
    EXPECT_TRUE(IsFinite(normal.transform().position())) << "huge but finite";
    // Hero must be back at x -3, or Twin would not start on the same spot.
    normal.transform().SetPosition({-3, 0, 0});

    // Two characters on the very same spot part sideways instead of dividing by zero.
    auto& twin = Object("Twin", {-3, 0, 0}).AddComponent<CharacterController>();
    twin.Move({0, 0, 0.1f});
    EXPECT_TRUE(IsFinite(twin.transform().position()));
    EXPECT_GE(Distance(twin.transform().position(), normal.transform().position()), 1.0f - 1e-4f);
}

}  // namespace
}  // namespace dh::testing
