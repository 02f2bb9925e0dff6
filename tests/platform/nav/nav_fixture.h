#pragma once
// A world with navigation, and helpers to spawn agents and step until something holds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_system.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {

constexpr float kFrame = 1.0f / 60.0f;

inline float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct NavFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    NavSystem& nav = NavSystem::Of(world);

    NavMeshAgent& Spawn(Vec3 at) {
        SceneObject& o = world.CreateObject("Agent");
        o.transform().SetPosition(at);
        return o.AddComponent<NavMeshAgent>();
    }
    static Vec3 Pos(const NavMeshAgent& a) { return a.transform().position(); }

    // Steps frames until `done` holds, at most maxFrames; the frames taken, or -1.
    int StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            world.Step(kFrame);
            if (done()) return i;
        }
        return -1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};

// Deepest overlap between any two agents' discs (0 when none touch).
inline float WorstOverlap(const std::vector<NavMeshAgent*>& agents) {
    float worst = 0;
    for (size_t i = 0; i < agents.size(); ++i)
        for (size_t j = i + 1; j < agents.size(); ++j) {
            float d = FlatDistance(agents[i]->transform().position(), agents[j]->transform().position());
            worst = std::max(worst, agents[i]->radius + agents[j]->radius - d);
        }
    return worst;
}

}  // namespace dh::testing
