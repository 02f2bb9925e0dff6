// Routine bookkeeping: many routines ending in one frame, and a steady battle-like frame where an
// attack starts one short routine (and one delayed call) on every enemy.

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "measured_frames.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace {

using namespace dh;

constexpr float kFrame = 1.0f / 60.0f;

class Ender : public Component {
  public:
    Routine EndNextFrame() {
        co_await NextFrame{};
        ++ended;
    }
    int ended = 0;
};

// N routines, all waiting for the next frame, end in one frame; the timed region is that frame.
void BM_RoutinesEndingInOneFrame(benchmark::State& state) {
    Log log;
    MemoryKeyValueStore prefs;
    World world({log, prefs}, 1);
    auto& ender = world.CreateObject("Ender").AddComponent<Ender>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) ender.StartRoutine(ender.EndNextFrame());  // warm up the lists
    world.Step(kFrame);
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) ender.StartRoutine(ender.EndNextFrame());
        const bench::AllocationScope scope;
        state.ResumeTiming();
        world.Step(kFrame);
        state.PauseTiming();
        allocations += scope.Count();
        state.ResumeTiming();
    }
    if (world.routines().liveRoutineCount() != 0) state.SkipWithError("routines left running");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RoutinesEndingInOneFrame)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

class Enemy : public Component {
  public:
    // A short flinch after a hit: a routine with a wait and a delayed recovery by name.
    Routine Flinch() {
        flinching = true;
        co_await WaitForSeconds{0.3f};
        co_await NextFrame{};
        flinching = false;
    }
    void Recover() { ++recoveries; }
    const OperationTable* Operations() const override {
        static const OperationTable table{{"Recover", Op<&Enemy::Recover>}};
        return &table;
    }
    bool flinching = false;
    int recoveries = 0;
};

class Attacker : public Component {
  public:
    void Update() override {
        sinceAttack += world().time().deltaTime();
        if (sinceAttack < 2.0f) return;
        sinceAttack -= 2.0f;
        for (Enemy* e : enemies) {
            e->StartRoutine(e->Flinch());
            e->Invoke("Recover", 0.5f);
        }
    }
    std::vector<Enemy*> enemies;
    float sinceAttack = 0;
};

// Every 2 s of game time one attack starts a routine per enemy; reports the mean frame and the
// heap allocations per frame once every list and pool has been through a few attacks.
void BM_SteadyFrameWithAttacks(benchmark::State& state) {
    Log log;
    MemoryKeyValueStore prefs;
    World world({log, prefs}, 1);
    auto& attacker = world.CreateObject("Player").AddComponent<Attacker>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        attacker.enemies.push_back(&world.CreateObject("Enemy").AddComponent<Enemy>());
    for (int i = 0; i < 60 * 7; ++i) world.Step(kFrame);  // warm up: three attacks

    bench::MeasureFrames(state, [&] { world.Step(kFrame); });
}
BENCHMARK(BM_SteadyFrameWithAttacks)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
