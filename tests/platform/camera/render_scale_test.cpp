/*
 * Feeds frame intervals in milliseconds to AutoRenderScale and checks the render scale that
 * results. Intervals are judged a whole window at a time, and a window over budget lowers the
 * scale by one step, from 2 to 1.75 for instance. Separate tests cover throwing away a part-filled
 * window and turning a percent setting into a scale.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/camera/render_scale.h"

namespace dh {
namespace {

// Runs of equal frame intervals: {count, ms}.
using Runs = std::vector<std::pair<int, double>>;

struct ScaleCase {
    const char* what;
    float start;
    Runs frames;
    float expected;
};

TEST(AutoRenderScale, StepsDownOnlyWhileWholeWindowsRunOverBudget) {
    constexpr int w = AutoRenderScale::kWindowFrames;
    // w / 20 is whole-number division and gives the largest number of long frames a window may
    // hold without a step down.
    const ScaleCase cases[] = {
        {"steady 60 Hz keeps the screen's density", 2, {{10 * w, 16.7}}, 2},
        {"one slow window is one step", 2, {{w, 20}}, 1.75f},
        {"a window not yet full changes nothing", 2, {{w - 1, 20}}, 2},
        {"slow windows go down to a CSS pixel and stay", 2, {{20 * w, 30}}, 1},
        {"a screen below a CSS pixel is not made coarser", 0.75f, {{5 * w, 30}}, 0.75f},
        {"a few long frames in a window do not count", 2, {{w - w / 20, 16.7}, {w / 20, 40}}, 2},
        {"more than one in twenty long frames is a stutter",
         2,
         {{w - w / 20 - 1, 16.7}, {w / 20 + 1, 40}},
         1.75f},
        {"frames a little over 60 Hz are not long ones", 2, {{w / 2 + 1, 16.7}, {w / 2 - 1, 19.5}}, 2},
        {"a median a little over 60 Hz is over budget", 2, {{w / 2 - 1, 16.7}, {w / 2 + 1, 17.8}}, 1.75f},
        {"fast frames after a drop never raise it", 2, {{w, 20}, {10 * w, 8}}, 1.75f},
        {"a frame in the background starts the window again", 2, {{w - 1, 20}, {1, 2000}, {1, 20}}, 2},
        {"... and a full window after it counts", 2, {{w - 1, 20}, {1, 2000}, {w, 20}}, 1.75f},
    };
    for (const ScaleCase& c : cases) {
        AutoRenderScale scale(c.start);
        int drops = 0;
        for (const auto& [count, ms] : c.frames)
            for (int i = 0; i < count; ++i) drops += scale.AddFrame(ms);
        EXPECT_FLOAT_EQ(scale.scale(), c.expected) << c.what;
        // A drop must be reported exactly when the scale ends below its start, so both a silent
        // change and a false report fail.
        EXPECT_EQ(drops > 0, c.expected < c.start) << c.what;
    }
}

TEST(AutoRenderScale, ForgetAndRestartDropTheFramesSoFar) {
    constexpr int w = AutoRenderScale::kWindowFrames;
    AutoRenderScale scale(2);
    for (int i = 0; i < w - 1; ++i) scale.AddFrame(25);
    scale.Forget();
    EXPECT_FALSE(scale.AddFrame(25));
    // With the one frame above this makes w + 1: a single step down, and one frame left over in
    // the next window.
    for (int i = 0; i < w; ++i) scale.AddFrame(25);
    EXPECT_FLOAT_EQ(scale.scale(), 1.75f);
    scale.Restart(1.5f);
    EXPECT_FLOAT_EQ(scale.scale(), 1.5f);
    // If Restart kept that leftover frame, these w - 1 would fill a window and cost a step.
    for (int i = 0; i < w - 1; ++i) scale.AddFrame(25);
    EXPECT_FLOAT_EQ(scale.scale(), 1.5f);
}

TEST(RenderScaleFromPercent, ZeroIsAutomaticOthersAreHeldToTheRange) {
    // Negatives count as automatic just as 0 does, while 10 is lifted to 0.5 and 1000 is cut to 3.
    const std::pair<int, float> cases[] = {{0, 0}, {-5, 0}, {100, 1}, {150, 1.5f}, {10, 0.5f}, {1000, 3}};
    for (const auto& [percent, scale] : cases)
        EXPECT_FLOAT_EQ(RenderScaleFromPercent(percent), scale) << percent;
}

}  // namespace
}  // namespace dh
