/*
 * Builds a fresh world on its own log and in-memory store for each test; world and input need the
 * members declared above them.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {

struct InputFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    InputSystem& input = InputSystem::Of(world);

    void Frame() { world.Step(1.0f / 60.0f); }
};

}  // namespace dh::testing
