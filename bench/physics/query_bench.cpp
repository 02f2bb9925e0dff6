// Queries against the same arena after a fixed step, as the game asks them between steps: a ray
// cast, a sphere overlap and a movement controller's move. Arg 1 walks the broad phase's cells,
// arg 0 is the pass over all 1,000 volumes that the grid must agree with.

#include <benchmark/benchmark.h>

#include "../common/alloc_counter.h"
#include "arena_scene.h"

namespace dh::bench {
namespace {

void BM_Raycast(benchmark::State& state) {
    ArenaScene scene;
    scene.physics.SetQueriesUseGrid(state.range(0) != 0);
    scene.world.Step(Time::kFixedDeltaTime);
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
BENCHMARK(BM_Raycast)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
    ArenaScene scene;
    scene.physics.SetQueriesUseGrid(state.range(0) != 0);
    scene.world.Step(Time::kFixedDeltaTime);
    std::vector<Collider*> found;
    found.reserve(1000);
    size_t total = 0;
    int i = 0;
    uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        float angle = float(i++) * 0.1f;
        total +=
            scene.physics.OverlapSphere({30 + 20 * std::cos(angle), 1, 30 + 20 * std::sin(angle)}, 2, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["allocs_per_query"] =
        double(AllocationCount() - allocationsBefore) / double(state.iterations());
    state.counters["found_per_query"] = double(total) / double(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ControllerMove(benchmark::State& state) {
    ArenaScene scene;
    scene.physics.SetQueriesUseGrid(state.range(0) != 0);
    SceneObject& hero = scene.world.CreateObject("Hero");
    hero.transform().SetPosition({30, 0, 30});
    auto& controller = hero.AddComponent<CharacterController>();
    controller.center = {0, 1, 0};
    scene.world.Step(Time::kFixedDeltaTime);
    controller.Move({0, 0, 0});  // warms the query buffers
    int i = 0;
    uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        float angle = float(i++) * 0.05f;
        controller.Move({0.08f * std::cos(angle), 0, 0.08f * std::sin(angle)});
    }
    state.counters["allocs_per_move"] =
        double(AllocationCount() - allocationsBefore) / double(state.iterations());
}
BENCHMARK(BM_ControllerMove)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dh::bench
