// Frame cost of the real battle scene: the level, its first wave, the battle screen and cameras,
// headless, with heap allocations counted per steady-state frame.

#include <benchmark/benchmark.h>

#include "measured_frames.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/game_scenes.h"

namespace {

using namespace dh;

void BM_GameplayFrame(benchmark::State& state) {
    Log log;
    MemoryKeyValueStore prefs;
    prefs.SetInt("CurrentLevel", static_cast<int32_t>(state.range(0)));
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    World world({log, prefs, &assets}, 1);
    RegisterGameScenes(world);
    world.OpenFirstScene("Gameplay");
    for (int i = 0; i < 240; ++i) world.Step(1.0f / 60.0f);  // settle: every list at full size

    bench::MeasureFrames(state, [&] { world.Step(1.0f / 60.0f); });
    state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_GameplayFrame)->Arg(0)->Arg(29)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
