// Frame cost of a crowded battle: the real battle scene with N enemies that never die around a
// player that never dies and taps attack every 2 s, at 60 frames per second of game time, with
// heap allocations counted per steady-state frame. Then a whole level played by the simulator's
// bot, to show how much faster than real time balance runs go.

#include <benchmark/benchmark.h>

#include "endless_battle.h"
#include "measured_frames.h"
#include "sim/balance.h"
#include "thread_cpu_time.h"

namespace {

using namespace dh;

// Arg: enemies in the battle (see EndlessBattle).
void BM_BattleFrame(benchmark::State& state) {
    bench::EndlessBattle battle(static_cast<size_t>(state.range(0)));
    if (!battle.error().empty()) {
        state.SkipWithError(battle.error().c_str());
        return;
    }
    battle.Settle();
    bench::MeasureFrames(state, [&] { battle.Step(); });
    state.counters["enemies"] = static_cast<double>(battle.enemyCount());
    state.counters["objects"] = static_cast<double>(battle.world().objectCount());
}
BENCHMARK(BM_BattleFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole level as the balance runs play it: fresh saves, the bot, until the battle ends. The
// counter is seconds of play per second of this thread's CPU time (one core; balance runs use
// every core), so a busy machine does not lower it.
void BM_BotLevel(benchmark::State& state) {
    const auto level = static_cast<int>(state.range(0));
    double played = 0, cpu = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        const double start = bench::ThreadCpuSeconds();
        const sim::BattleResult result = sim::PlayBattle(DUELHALL_SOURCE_DIR "/assets", level, seed++, 600);
        cpu += bench::ThreadCpuSeconds() - start;
        played += result.seconds;
    }
    state.counters["times_real_time"] = cpu > 0 ? played / cpu : 0;
    state.counters["seconds_played"] = played / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotLevel)->Arg(0)->Arg(14)->Arg(29)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
