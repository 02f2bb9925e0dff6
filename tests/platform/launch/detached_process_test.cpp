#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/launch/detached_process.h"

namespace dh::testing {
namespace {

TEST(DetachedProcess, StartsWithoutWaitingAndReapsLater) {
    DetachedProcessLauncher launcher;
    std::string error;
    // glibc reports a missing program at once; elsewhere (or under valgrind) the child exits.
    if (!launcher.Launch({"duelhall-no-such-program"}, error)) {
        EXPECT_NE(error.find("duelhall-no-such-program"), std::string::npos) << error;
    }

    ASSERT_TRUE(launcher.Launch({"true"}, error)) << error;
    EXPECT_GE(launcher.runningCount(), 1u);
    for (int i = 0; i < 500 && launcher.runningCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        launcher.ReapFinished();
    }
    EXPECT_EQ(launcher.runningCount(), 0u);
}

}  // namespace
}  // namespace dh::testing
