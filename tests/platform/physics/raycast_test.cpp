/*
 * Casts rays and overlap spheres at small scenes of colliders and compares the results with
 * distances worked out by hand. The tests share the fixture's world and physics: objects are
 * created at known places, queried at once or after a fixed step, and then changed and queried
 * again. Some queries must therefore answer correctly before any step has run. Tests that loop
 * over cases destroy their objects and step the world after each case, because a leftover volume
 * would be hit by the next case's ray.
 */
#include <functional>
#include <limits>

#include "physics_fixture.h"

namespace dh::testing {
namespace {

using Raycasts = PhysicsFixture;

// Compares per component with a tolerance of 1e-4, since the expected values come from float
// arithmetic and exact equality would fail on rounding.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// One target at the origin and one ray. The direction need not be of unit length, while distance
// is in world units along the normalized direction.
struct ShapeCase {
    const char* name;
    std::function<void(SceneObject&)> build;
    Vec3 origin, direction;
    float distance;
    Vec3 normal;
};

// The expected distances rest on the colliders' default sizes. The plain capsule's cap is met at y
// = 1, so a ray from y = 5 travels 4. The turned box has its face 1 from the centre along the
// diagonal, and the origin lies 4 * sqrt(2) away, which gives 4 * s2 - 1.
TEST_F(Raycasts, DistancePointAndNormalOnEveryShape) {
    const float s2 = std::sqrt(2.0f);
    const ShapeCase cases[] = {
        {"sphere",
         [](SceneObject& o) { o.AddComponent<SphereCollider>().radius = 1; },
         {0, 0, -5},
         {0, 0, 1},
         4,
         {0, 0, -1}},
        {"capsule side",
         [](SceneObject& o) {
             auto& c = o.AddComponent<CapsuleCollider>();
             // A height of 4 with radius 0.5 keeps the side straight up to y = 1.5, so the ray at
             // y = 1.2 meets the side and not the cap, and the normal has no upward part.
             c.height = 4;
         },
         {-3, 1.2f, 0},
         {1, 0, 0},
         2.5f,
         {-1, 0, 0}},
        {"capsule cap",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         {0, 5, 0},
         {0, -1, 0},
         4,
         {0, 1, 0}},
        {"capsule along x",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>().direction = CapsuleAxis::X; },
         {-5, 0, 0},
         {1, 0, 0},
         4,
         {-1, 0, 0}},
        {"controller",
         [](SceneObject& o) {
             // This case's ray has a direction of length 2. The expected 3.5 shows that the
             // distance is not counted in multiples of the direction.
             o.AddComponent<CharacterController>().center = {0, 1, 0};
         },
         {0, 1.5f, -4},
         {0, 0, 2},
         3.5f,
         {0, 0, -1}},
        {"box in a scaled object",
         [](SceneObject& o) {
             // The scale doubles the unit box along x, so its face lies at x = -1 and the ray from
             // -5 travels 4; without the scale it would be 4.5.
             o.transform().SetLocalScale({2, 1, 1});
             o.AddComponent<BoxCollider>();
         },
         {-5, 0.2f, 0.2f},
         {1, 0, 0},
         4,
         {-1, 0, 0}},
        {"box turned with its object",
         [](SceneObject& o) {
             o.transform().SetRotation(Quat::Euler(0, 45, 0));
             o.AddComponent<BoxCollider>().size = {2, 2, 2};
         },
         {-4, 0, -4},
         {1, 0, 1},
         4 * s2 - 1,
         {-1 / s2, 0, -1 / s2}},
    };
    for (const ShapeCase& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& o = Object("Target", {0, 0, 0});
        test.build(o);
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(test.origin, test.direction, 100, hit));
        EXPECT_NEAR(hit.distance, test.distance, 1e-4f);
        ExpectNear(hit.point, test.origin + test.direction.Normalized() * test.distance, "point");
        ExpectNear(hit.normal, test.normal, "normal");
        EXPECT_EQ(hit.object.Get(), &o);
        EXPECT_EQ(hit.collider.Get(), o.GetComponent<Collider>());
        // The same ray cut 0.01 short of the surface must miss, so the reach is a real limit and
        // not just a hint.
        EXPECT_FALSE(physics.Raycast(test.origin, test.direction, test.distance - 0.01f, hit))
            << "beyond reach";
        world.Destroy(o);
        FixedSteps();
    }
}

// Along +z from the origin the trigger's front is at 4 - 1 = 3 and the far ball's at 8 - 1 = 7.
// The ball around the origin and the disabled one at 2.5 are both nearer, yet neither may be
// reported.
TEST_F(Raycasts, NearestHitCountsTriggersAndPassesThroughVolumesHoldingTheOrigin) {
    SceneObject& far = Object("Far", {0, 0, 8});
    Sphere(far, 1, false);
    SceneObject& trigger = Object("Trigger", {0, 0, 4});
    Sphere(trigger, 1, true);
    SceneObject& around = Object("Around", {0, 0, 0});
    Sphere(around, 2, false);
    SceneObject& off = Object("Off", {0, 0, 2.5f});
    Sphere(off, 0.2f, false).SetEnabled(false);

    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
    EXPECT_EQ(hit.object.Get(), &trigger);
    EXPECT_NEAR(hit.distance, 3, 1e-4f);

    trigger.SetActive(false);
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
    EXPECT_EQ(hit.object.Get(), &far);

    // From a floor's top face along it: the floor holds the origin, so the ray passes on.
    SceneObject& floor = Object("Floor", {0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {40, 1, 40};
    // The floor's top is at y = 0, exactly the ray's height, and its box spans z from -20 to 20.
    // The first volume entered from outside is the ball of radius 2, at z = -2.
    ASSERT_TRUE(physics.Raycast({0, 0, -10}, {0, 0, 1}, 20, hit));
    EXPECT_EQ(hit.object.Get(), &around);
}

TEST_F(Raycasts, WithinATreeOnlyItsVolumesCountWhetherStillOrMoved) {
    SceneObject& group = Object("Group", {0, 0, 0});
    SceneObject& piece = Object("Piece", {0, 0, 6}, &group);
    Sphere(piece, 1, false);
    SceneObject& deeper = Object("Deeper", {0, 0, 6}, &piece);
    SceneObject& inner = Object("Inner", {0, 0, 9}, &deeper);
    Sphere(inner, 0.5f, true);
    SceneObject& outside = Object("Outside", {0, 0, 3});
    Sphere(outside, 1, false);

    // Before the first step (a pass over every volume), after it (the grid), and with the
    // outside volume moved since (tested apart from the grid).
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Runs the physics step directly, so the later rounds query volumes that have been through
        // a step.
        if (round == 1) physics.FixedStep(world);
        if (round == 2) outside.transform().SetPosition({0, 0, 2});
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
        EXPECT_EQ(hit.object.Get(), &outside);
        // With a root given, the nearer outside ball no longer counts, and the piece's front at 6
        // - 1 = 5 is the answer.
        ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 20, hit, &group));
        EXPECT_EQ(hit.object.Get(), &piece);
        EXPECT_NEAR(hit.distance, 5, 1e-4f);
        // Starts at 7.5, past the piece's back at 7, and searches from a node that has no volume
        // itself, so the hit must come from its child.
        ASSERT_TRUE(physics.Raycast({0, 0, 7.5f}, {0, 0, 1}, 20, hit, &deeper));
        EXPECT_EQ(hit.object.Get(), &inner);
        EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, -1}, 20, hit, &group));
    }
}

// The ball is straight ahead, so a ray that slipped past the checks on length, NaN or reach could
// find something. An infinite reach is valid and must still hit.
TEST_F(Raycasts, DegenerateRaysReturnFalseAndLeaveTheHitAlone) {
    Sphere(Object("Ball", {0, 0, 3}), 1, false);
    const float nan = std::nanf("");
    struct Ray {
        Vec3 origin, direction;
        float maxDistance;
    };
    const Ray rays[] = {
        {{0, 0, 0}, {0, 0, 0}, 10},   {{0, 0, 0}, {0, 0, 1e-9f}, 10}, {{0, 0, 0}, {nan, 0, 1}, 10},
        {{nan, 0, 0}, {0, 0, 1}, 10}, {{0, 0, 0}, {0, 0, 1}, 0},      {{0, 0, 0}, {0, 0, 1}, -1},
    };
    for (const Ray& r : rays) {
        RaycastHit hit;
        // A marker value: if a failed cast wrote to the hit, 42 would be gone.
        hit.distance = 42;
        EXPECT_FALSE(physics.Raycast(r.origin, r.direction, r.maxDistance, hit));
        EXPECT_EQ(hit.distance, 42);
    }
    RaycastHit hit;
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), hit));
}

// The trigger's centre at 2.9 lies outside the 2.5 radius, but its own 0.5 brings its surface to
// 2.4, so extent counts and not just the centre.
TEST_F(Raycasts, OverlapSphereFindsVolumesTouchingIt) {
    SceneObject& near = Object("Near", {2, 0, 0});
    near.AddComponent<CharacterController>();
    SceneObject& trigger = Object("Trigger", {0, 0, 2.9f});
    Sphere(trigger, 0.5f, true);
    Sphere(Object("Far", {10, 0, 0}), 0.5f, false);
    Sphere(Object("Off", {1, 0, 0}), 0.5f, false).SetEnabled(false);

    // Starts with a stale null entry: a final size of 2 shows that the query replaces the contents
    // and does not append. The checks below also fix the order of the results.
    std::vector<Collider*> found{nullptr};
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 2.5f, found), 2u);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(&found[0]->gameObject(), &near);
    EXPECT_EQ(&found[1]->gameObject(), &trigger);
}

// Queries cast one after another with nothing changed between them may share what they worked
// out, so every kind of change between two casts must show in the second: a move (also of an
// object already moved since the last step, and of a parent), a setting, a switch, a destroyed
// volume. No fixed step runs between the casts.
TEST_F(Raycasts, EveryChangeBetweenTwoCastsShowsInTheSecond) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& holder, SphereCollider& ball)> change;
        bool hitAfter;
    };
    const Case cases[] = {
        {"moved aside",
         [](SceneObject&, SphereCollider& b) {
             b.transform().SetPosition({5, 0, 0});
         },
         false},
        {"parent moved aside",
         [](SceneObject& h, SphereCollider&) {
             h.transform().SetPosition({5, 0, 0});
         },
         false},
        {"shrunk", [](SceneObject&, SphereCollider& b) { b.radius = 0.01f; }, false},
        {"switched off", [](SceneObject&, SphereCollider& b) { b.SetEnabled(false); }, false},
        {"object switched off", [](SceneObject&, SphereCollider& b) { b.gameObject().SetActive(false); },
         false},
        {"destroyed", [this](SceneObject&, SphereCollider& b) { world.Destroy(b.gameObject()); }, false},
        {"moved away and back",
         [](SceneObject&, SphereCollider& b) {
             b.transform().SetPosition({5, 0, 0});
             b.transform().SetPosition({0, 0, 0});
         },
         true},
    };
    for (const Case& c : cases)
        for (bool movedBefore : {false, true}) {
            // Each change runs twice, once on a ball untouched since the step and once on a ball
            // already moved, as the two may be tracked differently.
            SCOPED_TRACE(std::string(c.name) + (movedBefore ? ", moved since the step" : ""));
            SceneObject& holder = Object("Holder", {0, 0, 0});
            SceneObject& o = Object("Ball", {0, 0, 0}, &holder);
            SphereCollider& ball = Sphere(o, 0.5f, false);
            FixedSteps();
            // A move since the step lists the object: a second move lists it no more.
            if (movedBefore) o.transform().SetPosition({0, 0.1f, 0});
            RaycastHit hit;
            // The ray passes 0.3 beside the centre, inside the radius of 0.5 but outside the
            // shrunk 0.01. This cast and the overlap below come before the change, so that any
            // shared results already exist when it happens.
            ASSERT_TRUE(physics.Raycast({0.3f, 0, -5}, {0, 0, 1}, 10, hit));
            std::vector<Collider*> found;
            EXPECT_EQ(physics.OverlapSphere({0.3f, 0, -0.4f}, 0.2f, found), 1u);
            c.change(holder, ball);
            EXPECT_EQ(physics.Raycast({0.3f, 0, -5}, {0, 0, 1}, 10, hit), c.hitAfter);
            EXPECT_EQ(physics.OverlapSphere({0.3f, 0, -0.4f}, 0.2f, found), c.hitAfter ? 1u : 0u);
            world.Destroy(holder);
            FixedSteps();
        }
}

}  // namespace
}  // namespace dh::testing
