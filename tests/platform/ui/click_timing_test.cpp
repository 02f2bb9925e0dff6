// Clicks run after the frame's fixed steps, so what a click sets holds against fixed-step code of
// the same frame (a slow motion that eases back or holds its scale).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ui_fixture.h"

namespace dh::testing {
namespace {

using ClickTiming = UiFixture;

// Applies `rule` to the time scale right after every fixed step, as slow-motion routines do.
struct FixedStepTimeScale : Component {
    std::function<float(float)> rule;
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        for (;;) {
            co_await NextFixedStep{};
            world().time().SetTimeScale(rule(world().time().timeScale()));
        }
    }
};

struct Case {
    const char* what;
    float scaleBefore;
    std::function<float(float)> fixedStepRule;
    float clickSets;
    bool clickLoadsScene;
};

TEST_F(ClickTiming, WhatAClickSetsIsNotUndoneByTheSameFramesFixedSteps) {
    world.RegisterScene("Next", {});
    for (const Case& c : {
             Case{"pause while slow motion eases back", 0.5f,
                  [](float s) { return s < 1 ? std::min(1.0f, s + 0.05f) : s; }, 0.0f, false},
             Case{"retry while slow motion holds", 0.3f, [](float) { return 0.3f; }, 1.0f, true},
         }) {
        SceneObject& slowMotion = world.CreateObject("Slow motion");
        slowMotion.AddComponent<FixedStepTimeScale>().rule = c.fixedStepRule;
        Button& button = MakeButton(canvasObject, "B", {100, 100, 400, 200});
        button.onClick.AddListener([this, &c] {
            world.time().SetTimeScale(c.clickSets);
            if (c.clickLoadsScene) world.LoadScene("Next");
        });
        const ObjectRef slowMotionRef(&slowMotion), buttonRef(&button.gameObject());
        Frame();  // everything has started
        world.time().SetTimeScale(c.scaleBefore);

        input.QueuePointerDown(0, {300, 200});
        input.QueuePointerUp(0, {300, 200});
        world.Step(0.1f);  // long enough for fixed steps at either scale
        ASSERT_EQ(clicks.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(world.time().timeScale(), c.clickSets) << c.what;
        Frame();
        EXPECT_FLOAT_EQ(world.time().timeScale(), c.clickSets) << c.what << ", a frame later";
        EXPECT_EQ(world.activeSceneName(), c.clickLoadsScene ? "Next" : "") << c.what;

        // A scene change has taken both already.
        if (slowMotionRef) world.Destroy(*slowMotionRef.Get());
        if (buttonRef) world.Destroy(*buttonRef.Get());
        clicks.clear();
        Frame();
    }
}

}  // namespace
}  // namespace dh::testing
