/*
 * Pins down the signs, axes and order of the rotation and vector maths, which other code relies on
 * without checking. Rotations are mostly judged by the vectors they turn or by their heading, not
 * by their components. Angles are in degrees, forward is +z, right is +x and up is +y. The tests
 * share no state; one helper compares vectors component by component, so a failure names the axis
 * that is off.
 */
#include <gtest/gtest.h>

#include "platform/math/vec.h"

namespace dh {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Rotation, EulerFollowsTheLeftHandedYUpConvention) {
    // Turning right (positive yaw) takes forward (+z) to right (+x); pitching down (positive x)
    // takes forward towards -y.
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), {0, -1, 0});
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
    // z first, then x, then y.
    Quat composed = Quat::Euler(0, 30, 0) * Quat::Euler(20, 0, 0) * Quat::Euler(0, 0, 10);
    // The components are unequal, so swapped axes or another order of turning would show.
    ExpectNear(Quat::Euler(20, 30, 10) * Vec3{1, 2, 3}, composed * Vec3{1, 2, 3});
}

TEST(Rotation, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {80, 100, 200}};
    for (Vec3 e : cases) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        // Different angle triples can stand for one rotation, so what the angles do is compared,
        // not the angles themselves.
        ExpectNear(Quat::Euler(back) * Vec3{1, 2, 3}, Quat::Euler(e) * Vec3{1, 2, 3}, 1e-3f);
    }
}

TEST(Rotation, LookRotationPointsForwardWithWorldUp) {
    const Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0, 4}};
    for (Vec3 d : dirs) {
        Quat q = Quat::LookRotation(d);
        ExpectNear(q * Vec3::Forward(), d.Normalized());
        EXPECT_NEAR((q * Vec3::Right()).y, 0.0f, 1e-4f);  // no roll
        EXPECT_GT((q * Vec3::Up()).y, 0.0f);
    }
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
    ExpectNear(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(),
               Vec3::Up());  // degenerate up still looks there
}

TEST(Rotation, YawIsTheHeadingAboutTheVerticalAxis) {
    EXPECT_NEAR(Quat::Euler(0, 135, 0).Yaw(), 135.0f, 1e-3f);
    // Headings are given as positive angles: -90 comes back as 270.
    EXPECT_NEAR(Quat::Euler(0, -90, 0).Yaw(), 270.0f, 1e-3f);
    EXPECT_NEAR(Quat::Euler(30, 60, 0).Yaw(), 60.0f, 1e-3f);  // pitch does not change heading
    EXPECT_NEAR(Quat::LookRotation({-1, 0, 0}).Yaw(), 270.0f, 1e-3f);
}

TEST(Rotation, SlerpClampsItsFractionAndTakesTheShortArc) {
    Quat a = Quat::Euler(0, 10, 0), b = Quat::Euler(0, 350, 0);
    // From 10 to 350 the short way is 20 degrees through 0; the long way round would be halfway at
    // 180.
    EXPECT_NEAR(Slerp(a, b, 0.5f).Yaw(), 0.0f, 1e-3f);
    EXPECT_LT(Angle(Slerp(a, b, -1.0f), a), 1e-3f);
    EXPECT_LT(Angle(Slerp(a, b, 2.0f), b), 1e-3f);
    EXPECT_NEAR(Angle(a, b), 20.0f, 1e-3f);
    // Five degrees along the short arc lead from 10 down to 5, not up to 15.
    EXPECT_NEAR(RotateTowards(a, b, 5).Yaw(), 5.0f, 1e-3f);
}

TEST(Vectors, MoveTowardsNeverOvershootsAndNormalizedZeroIsZero) {
    EXPECT_EQ(MoveTowards(Vec3{0, 0, 0}, Vec3{1, 0, 0}, 5), (Vec3{1, 0, 0}));
    ExpectNear(MoveTowards(Vec3{0, 0, 0}, Vec3{10, 0, 0}, 2), {2, 0, 0});
    EXPECT_EQ(Vec3::Zero().Normalized(), Vec3::Zero());
    EXPECT_FLOAT_EQ(MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    ExpectNear(Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
}

}  // namespace
}  // namespace dh
