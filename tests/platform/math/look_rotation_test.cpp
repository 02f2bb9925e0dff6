// Facing along the floor takes a shortcut; it must give the very rotation (sign included, since
// turns blend from it) of the general case, which an up of another length still takes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/vec.h"

namespace dh {
namespace {

TEST(FlatLookRotation, MatchesTheGeneralCase) {
    // All quadrants, both sides of the branch at 120 degrees off forward, straight back, tiny.
    const Vec3 dirs[] = {{0, 0, 1},      {1, 0, 0},      {-1, 0, 0}, {3, 0, 4},      {-3, 0, -4},
                         {1, 0, -0.57f}, {1, 0, -0.58f}, {0, 0, -1}, {-0.2f, 0, -5}, {1e-4f, 0, 2e-4f}};
    for (Vec3 d : dirs) {
        SCOPED_TRACE(::testing::Message() << d.x << ", " << d.z);
        const Quat flat = Quat::LookRotation(d);
        const Quat general = Quat::LookRotation(d, {0, 2, 0});
        EXPECT_NEAR(flat.x, general.x, 1e-5f);
        EXPECT_NEAR(flat.y, general.y, 1e-5f);
        EXPECT_NEAR(flat.z, general.z, 1e-5f);
        EXPECT_NEAR(flat.w, general.w, 1e-5f);
        EXPECT_NEAR(flat.x * flat.x + flat.y * flat.y + flat.z * flat.z + flat.w * flat.w, 1.0f, 1e-6f);
    }
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
}

}  // namespace
}  // namespace dh
