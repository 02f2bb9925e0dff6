#pragma once
// A world with one panel object and frames of an exact binary length.

#include <gtest/gtest.h>
#include <cmath>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/tween/tween_system.h"

namespace dh::testing {

struct TweenFixture : ::testing::Test {
    static constexpr float kDt = 0.125f;

    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    SceneObject& panel = world.CreateObject("Panel");
    Transform& t = panel.transform();

    // Frames of kDt real seconds.
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) world.Step(kDt);
    }
};

}  // namespace dh::testing
