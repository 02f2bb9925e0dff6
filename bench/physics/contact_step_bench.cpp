// Trigger contact detection of one fixed step: moving a tenth of the volumes (100 of 1,000), broad
// phase, narrow phase, contact bookkeeping and delivery of the contacts that began. Arguments:
// volumes, moving volumes. The other sizes (same density) show how the cost grows with the number
// of volumes; 10,000 with 100 moving shows that still volumes cost next to nothing.

#include <benchmark/benchmark.h>

#include "../common/alloc_counter.h"
#include "arena_scene.h"

namespace dh::bench {
namespace {

void BM_ContactStep(benchmark::State& state) {
    const uint64_t atStart = AllocationCount();
    ArenaScene scene(int(state.range(0)), int(state.range(1)));
    // Proof that the counter counts: building the scene allocates plenty.
    state.counters["setup_allocs"] = double(AllocationCount() - atStart);
    for (int i = 0; i < 500; ++i) {  // a full lap: every buffer has reached its size
        scene.MoveMovers();
        scene.physics.FixedStep(scene.world);
    }
    uint64_t allocationsBefore = AllocationCount();
    long heardBefore = scene.contactsHeard;
    double contacts = 0;
    for (auto _ : state) {
        scene.MoveMovers();
        scene.physics.FixedStep(scene.world);
        contacts += double(scene.physics.contactCount());
    }
    double steps = double(state.iterations());
    state.counters["allocs_per_step"] = double(AllocationCount() - allocationsBefore) / steps;
    state.counters["contacts"] = contacts / steps;
    state.counters["begun_per_step"] = double(scene.contactsHeard - heardBefore) / steps;
    state.counters["volumes"] = double(scene.physics.volumeCount());
}
BENCHMARK(BM_ContactStep)
    ->Args({250, 25})
    ->Args({1000, 100})
    ->Args({4000, 400})
    ->Args({10000, 1000})
    ->Args({10000, 100})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dh::bench
