// Queries against the same arena: a ray cast and a movement controller's move, each a pass over
// all 1,000 volumes.

#include <benchmark/benchmark.h>

#include "../common/alloc_counter.h"
#include "arena_scene.h"

namespace dh::bench {
namespace {

void BM_Raycast(benchmark::State& state) {
    ArenaScene scene;
    RaycastHit hit;
    int hits = 0, i = 0;
    uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        float angle = float(i++) * 0.1f;
        hits += scene.physics.Raycast({30, 1, 30}, {std::cos(angle), 0, std::sin(angle)}, 30, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["allocs_per_cast"] =
        double(AllocationCount() - allocationsBefore) / double(state.iterations());
    state.counters["hit_ratio"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

void BM_ControllerMove(benchmark::State& state) {
    ArenaScene scene;
    SceneObject& hero = scene.world.CreateObject("Hero");
    hero.transform().SetPosition({30, 0, 30});
    auto& controller = hero.AddComponent<CharacterController>();
    controller.center = {0, 1, 0};
    controller.Move({0, 0, 0});
    int i = 0;
    uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        float angle = float(i++) * 0.05f;
        controller.Move({0.08f * std::cos(angle), 0, 0.08f * std::sin(angle)});
    }
    state.counters["allocs_per_move"] =
        double(AllocationCount() - allocationsBefore) / double(state.iterations());
}
BENCHMARK(BM_ControllerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dh::bench
