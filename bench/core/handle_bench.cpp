// Cost of resolving handles, which every system does for every registered component each frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace {

using namespace dh;

struct Marker : Component {};

// Objects and handles are made before the timed loop, so only resolving them is measured.
void BM_ResolveHandles(benchmark::State& state) {
    Log log;
    MemoryKeyValueStore prefs;
    World world({log, prefs}, 1);
    std::vector<Ref<Marker>> refs;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) refs.emplace_back(&world.CreateObject("M").AddComponent<Marker>());
    for (auto _ : state) {
        int live = 0;
        for (const Ref<Marker>& r : refs) live += r.Get() != nullptr;
        // Keeps the compiler from dropping the loop, whose sum is otherwise unused.
        benchmark::DoNotOptimize(live);
    }
    // With 1000 handles each iteration counts as 1000 items, giving a rate per handle.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResolveHandles)->Arg(1000);

}  // namespace
