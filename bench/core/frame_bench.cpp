// Frame cost of the engine core: 1,000 objects, each with a frame step and a running routine.

#include <benchmark/benchmark.h>

#include "measured_frames.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace {

using namespace dh;

class Spinner : public Component {
  public:
    void Start() override { StartRoutine(Pulse()); }
    void Update() override {
        Vec3 p = transform().position();
        transform().SetPosition({p.x + 0.01f * world().time().deltaTime(), p.y, p.z});
    }
    Routine Pulse() {
        for (;;) {
            ++pulses;
            co_await NextFrame{};
            co_await WaitForSeconds{0.05f};
            co_await NextFixedStep{};
        }
    }
    int pulses = 0;
};

void BM_FrameWithObjects(benchmark::State& state) {
    Log log;
    MemoryKeyValueStore prefs;
    World world({log, prefs}, 1);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateObject("Spinner").AddComponent<Spinner>();
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);  // warm up: every list at full size

    bench::MeasureFrames(state, [&] { world.Step(1.0f / 60.0f); });
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
