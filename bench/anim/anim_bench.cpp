// Frame cost of animation: 100 fighters on the fighter graph, driven through locomotion, combos,
// kicks, blocks and hits, with every animation event answered, the combo callbacks registered and
// root motion applied.

#include <chrono>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "measured_frames.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace {

using namespace dh;

using Clock = std::chrono::steady_clock;

int g_events = 0;

// Answers the fighter's events, books full combos and keeps the combo callbacks busy.
class Combat : public Component {
  public:
    void Awake() override {
        anim_ = gameObject().GetComponent<Animator>();
        anim_->AddStateCallback(
            "ResetVars",
            {.enter = [](const Animator::StateContext& s) { s.animator.SetInteger("Attack", 0); }}, this);
        anim_->AddStateCallback("ResetCombo",
                                {.enter = [this](const Animator::StateContext&) { inState_ = 0; },
                                 .update =
                                     [this](const Animator::StateContext& s) {
                                         inState_ += s.deltaTime;
                                         if (inState_ >= s.length + 0.5f) s.animator.SetInteger("Attack", 0);
                                     }},
                                this);
    }
    void CheckCombo() {
        ++g_events;
        int step = anim_->GetInteger("Attack");
        anim_->SetInteger("Attack", step < 3 ? step + 1 : 0);
    }
    void Count() { ++g_events; }
    const OperationTable* Operations() const override {
        static const OperationTable table{
            {"CheckCombo", Op<&Combat::CheckCombo>},     {"EnableCollider", Op<&Combat::Count>},
            {"DisableCollider", Op<&Combat::Count>},     {"EnableKickCollider", Op<&Combat::Count>},
            {"DisableKickCollider", Op<&Combat::Count>},
        };
        return &table;
    }

  private:
    Animator* anim_ = nullptr;
    float inState_ = 0;
};

// Plays a four-second routine of inputs, offset per fighter so they do not move in step.
class Driver : public Component {
  public:
    explicit Driver(int offset) : frame_(offset) {}
    void Start() override { anim_ = gameObject().GetComponent<Animator>(); }
    void Update() override {
        const int f = frame_++ % 240;
        anim_->SetBool("Move", f < 100);
        anim_->SetFloat("MoveSpeed", f < 50 ? 0.0f : 1.0f);
        anim_->SetBool("Defense", f >= 60 && f < 80);
        if (f == 110) anim_->SetInteger("Attack", 1);
        if (f == 200) anim_->SetTrigger("Kick");
        if (f == 230) anim_->SetTrigger("Hit");
    }

  private:
    Animator* anim_ = nullptr;
    int frame_;
};

struct Arena {
    Log log;
    MemoryKeyValueStore prefs;
    AssetLibrary assets{std::string(DUELHALL_SOURCE_DIR) + "/assets"};
    World world{{log, prefs, &assets}, 1};

    explicit Arena(int fighters, const std::function<void(World&)>& before = {},
                   const std::function<void(World&)>& after = {}) {
        if (before) before(world);
        AnimationSystem::Of(world);
        if (after) after(world);
        for (int i = 0; i < fighters; ++i) {
            SceneObject& o = world.CreateObject("Fighter");
            Animator& anim = o.AddComponent<Animator>("anim/fighter");
            anim.SetApplyRootMotion(true);
            o.AddComponent<Combat>();
            o.AddComponent<Driver>(i * 7);
        }
        for (int i = 0; i < 480; ++i) world.Step(1.0f / 60.0f);  // warm up: every state visited
    }
};

void ReportEvents(benchmark::State& state) {
    state.counters["events_per_frame"] =
        benchmark::Counter(static_cast<double>(g_events) / static_cast<double>(state.iterations()));
}

// Whole frames: the three components' steps plus animation.
void BM_FrameWithFighters(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    g_events = 0;
    bench::MeasureFrames(state, [&] { arena.world.Step(1.0f / 60.0f); });
    ReportEvents(state);
}
BENCHMARK(BM_FrameWithFighters)->Arg(100)->Unit(benchmark::kMicrosecond);

// The animation hook alone, inside whole frames: two systems around the animation system take the
// time of its Animate hook (systems run in the order they were added).
class Stopwatch : public WorldSystem {
  public:
    explicit Stopwatch(Clock::time_point& mark) : mark_(mark) {}
    void Animate(World&) override { mark_ = Clock::now(); }

  private:
    Clock::time_point& mark_;
};

void BM_AnimationHook(benchmark::State& state) {
    Clock::time_point start, stop;
    Arena arena(
        static_cast<int>(state.range(0)), [&](World& w) { w.AddSystem<Stopwatch>(start); },
        [&](World& w) { w.AddSystem<Stopwatch>(stop); });
    g_events = 0;
    bench::MeasureFrames(state, [&] {
        arena.world.Step(1.0f / 60.0f);
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    });
    ReportEvents(state);
}
BENCHMARK(BM_AnimationHook)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
