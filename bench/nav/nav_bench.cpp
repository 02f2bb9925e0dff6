// Frame cost of navigation: up to 1,000 agents on one arena with pillars, boxes and walls. Each
// frame is a whole world step (the navigation step runs in it); allocations are counted per frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "measured_frames.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_system.h"
#include "platform/prefs/memory_key_value_store.h"

namespace {

using namespace dh;

constexpr float kFrame = 1.0f / 60.0f;

NavArea Arena() {
    NavArea area = NavArea::Rectangle({-20, -20}, {20, 20});
    for (int i = 0; i < 6; ++i) {
        float angle = static_cast<float>(i) * kPi / 3;
        area.AddCircle({8 * std::cos(angle), 8 * std::sin(angle)}, 1.2f);
    }
    area.AddBox({0, 0}, {3, 3}, 45);
    area.AddBox({-14, 0}, {1, 6}, 0);
    area.AddBox({14, 0}, {1, 6}, 0);
    area.AddBox({0, 14}, {6, 1}, 15);
    area.AddWall({-6, -14}, {6, -14});
    return area;
}

struct Scene {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> homes, aways;

    // A block of agents on the west side, each bound for its mirror image in the east.
    explicit Scene(int count) {
        NavSystem::Of(world).SetArea(Arena());
        for (int i = 0; i < count; ++i) {
            float x = -18 + static_cast<float>(i % 10) * 1.1f;
            float z = -16 + static_cast<float>(i / 10) * 1.6f;
            SceneObject& o = world.CreateObject("Agent");
            o.transform().SetPosition({x, 0, z});
            auto& agent = o.AddComponent<NavMeshAgent>();
            agent.radius = 0.4f;
            agent.stoppingDistance = 0.2f;
            agents.push_back(&agent);
            homes.push_back({x, 0, z});
            aways.push_back({-x, 0, -z});
        }
    }
    // Agents spread evenly over the whole floor, clear of the obstacles, with the stopping
    // distance of an enemy that halts within striking range.
    struct Spread {};
    Scene(Spread, int count) {
        NavSystem& nav = NavSystem::Of(world);
        nav.SetArea(Arena());
        const float spacing = std::sqrt(38.0f * 38.0f / static_cast<float>(count) * 0.8f);
        for (float z = -19; z <= 19 && static_cast<int>(agents.size()) < count; z += spacing)
            for (float x = -19; x <= 19 && static_cast<int>(agents.size()) < count; x += spacing) {
                Vec3 at = nav.NearestStandingPoint({x, 0, z}, 0.4f);
                if (std::hypot(at.x - x, at.z - z) > 1e-3f) continue;
                SceneObject& o = world.CreateObject("Agent");
                o.transform().SetPosition(at);
                auto& agent = o.AddComponent<NavMeshAgent>();
                agent.radius = 0.4f;
                agent.stoppingDistance = 1.5f;
                agents.push_back(&agent);
            }
    }
    void Warm(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
};

// Walking to and fro across the arena: each agent turns back once it arrives (a rare replan).
void BM_NavWalkingAcross(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::vector<bool> outbound(scene.agents.size(), true);
    auto drive = [&] {
        for (size_t i = 0; i < scene.agents.size(); ++i) {
            NavMeshAgent& agent = *scene.agents[i];
            if (agent.hasPath() && agent.remainingDistance() > agent.stoppingDistance + 0.05f) continue;
            outbound[i] = !outbound[i];
            agent.SetDestination(outbound[i] ? scene.aways[i] : scene.homes[i]);
        }
    };
    for (int i = 0; i < 600; ++i) {  // warm up: paths planned, scratch at full size
        drive();
        scene.world.Step(kFrame);
    }
    dh::bench::MeasureFrames(state, [&] {
        drive();
        scene.world.Step(kFrame);
    });
}
BENCHMARK(BM_NavWalkingAcross)->Arg(200)->Unit(benchmark::kMicrosecond);

// Everyone sent to one point and left there: the densest crowd, with fixed destinations.
void BM_NavCrowdOnOnePoint(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (NavMeshAgent* agent : scene.agents) agent->SetDestination({10, 0, -8});
    scene.Warm(60);
    dh::bench::MeasureFrames(state, [&] { scene.world.Step(kFrame); });
}
BENCHMARK(BM_NavCrowdOnOnePoint)->Arg(200)->Unit(benchmark::kMicrosecond);

// Chasing: every agent gets a new destination every frame, on a ring round a moving target, as
// enemies closing in on the player do. A replan per agent per frame.
void BM_NavChasingMovingTarget(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const size_t n = scene.agents.size();
    float t = 0;
    auto drive = [&] {
        t += kFrame;
        Vec3 target{12 * std::cos(t * 0.3f), 0, 12 * std::sin(t * 0.3f)};
        for (size_t i = 0; i < n; ++i) {
            float angle = static_cast<float>(i) * kPi / static_cast<float>(n);
            scene.agents[i]->SetDestination(target + Vec3{2 * std::cos(angle), 0, 2 * std::sin(angle)});
        }
    };
    for (int i = 0; i < 120; ++i) {
        drive();
        scene.world.Step(kFrame);
    }
    dh::bench::MeasureFrames(state, [&] {
        drive();
        scene.world.Step(kFrame);
    });
}
BENCHMARK(BM_NavChasingMovingTarget)->Arg(8)->Arg(200)->Unit(benchmark::kMicrosecond);

// The battle's case: the whole floor full of enemies re-targeting the moving player every frame,
// all with the same destination.
void BM_NavChasingOneTarget(benchmark::State& state) {
    Scene scene(Scene::Spread{}, static_cast<int>(state.range(0)));
    float t = 0;
    auto drive = [&] {
        t += kFrame;
        Vec3 target{12 * std::cos(t * 0.3f), 0, 12 * std::sin(t * 0.3f)};
        for (NavMeshAgent* agent : scene.agents) agent->SetDestination(target);
    };
    for (int i = 0; i < 120; ++i) {
        drive();
        scene.world.Step(kFrame);
    }
    dh::bench::MeasureFrames(state, [&] {
        drive();
        scene.world.Step(kFrame);
    });
    state.counters["agents"] = static_cast<double>(scene.agents.size());
}
BENCHMARK(BM_NavChasingOneTarget)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The battle's worst case: every agent bound for its own place on a small ring round a standing
// target, so the crowd packs tight against itself, with two switched-off agents parked far off
// the floor as templates are. The cost per agent must not grow with how tightly they pack.
void BM_NavPackedRing(benchmark::State& state) {
    Scene scene(Scene::Spread{}, static_cast<int>(state.range(0)));
    for (float x : {500.0f, 503.0f}) {
        SceneObject& o = scene.world.CreateObject("Parked");
        o.transform().SetPosition({x, 0, 500});
        o.AddComponent<NavMeshAgent>().SetEnabled(false);
    }
    const size_t n = scene.agents.size();
    const Vec3 target{4, 0, -4};
    for (size_t i = 0; i < n; ++i) {
        float angle = static_cast<float>(i) * 2 * kPi / static_cast<float>(n);
        scene.agents[i]->SetDestination(target + Vec3{2 * std::cos(angle), 0, 2 * std::sin(angle)});
    }
    scene.Warm(600);
    dh::bench::MeasureFrames(state, [&] { scene.world.Step(kFrame); });
    state.counters["agents"] = static_cast<double>(n);
}
BENCHMARK(BM_NavPackedRing)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
