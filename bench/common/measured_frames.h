#pragma once
// The timed loop every frame benchmark shares: runs one frame per iteration and reports the heap
// allocations per frame as the counter "allocs_per_frame".

#include <benchmark/benchmark.h>

#include <cstdint>

#include "alloc_counter.h"

namespace dh::bench {

template <class StepFrame>
void MeasureFrames(benchmark::State& state, StepFrame&& stepFrame) {
    uint64_t frames = 0;
    AllocationScope allocations;
    for (auto _ : state) {
        stepFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations.Count()) /
                                                            static_cast<double>(frames ? frames : 1));
}

}  // namespace dh::bench
