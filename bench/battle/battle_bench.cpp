// Frame cost of a crowded battle: the real battle scene with N enemies that never die around a
// player that never dies and taps attack every 2 s, at 60 frames per second of game time, with
// heap allocations counted per steady-state frame. Then a whole level played by the simulator's
// bot, to show how much faster than real time balance runs go.

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "gameplay_world.h"
#include "measured_frames.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "player/player.h"
#include "player/weapon.h"
#include "presentation/game_ui_manager.h"
#include "scenes/game_scenes.h"
#include "sim/balance.h"

namespace {

using namespace dh;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kEndless = 1e9f;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Arg: enemies in the battle. The first level's first wave is topped up with copies of its enemy,
// each given health that no blow can use up; the player's health is as deep, and its sword swings
// out of reach, so the wave never ends and every frame is a battle frame: enemies run to their
// places, take the attack token in turn (every one of them counts the holders), strike, defend
// against the player's attacks and are hit by nothing.
void BM_BattleFrame(benchmark::State& state) {
    bench::GameplayWorld game;
    game.OpenGameplay();
    World& world = game.world;
    world.Step(kFrame);

    EnemyManager* roster = EnemyManager::Instance(world);
    LevelManager* levels = LevelManager::Instance(world);
    Player* player = world.FindObjectOfType<Player>();
    Button* attack = GameUIManager::Instance(world) ? GameUIManager::Instance(world)->attackButton.Get() : nullptr;
    if (!roster || !levels || levels->levels.empty() || levels->levels[0].waves.empty() || !player || !attack) {
        state.SkipWithError("the battle scene has no roster, level, player or attack button");
        return;
    }
    const auto wanted = static_cast<size_t>(state.range(0));
    Wave extra;
    if (roster->enemies.size() < wanted)
        extra.enemyTemplates.assign(wanted - roster->enemies.size(), levels->levels[0].waves[0].enemyTemplates.at(0));
    roster->SpawnEnemies(extra);
    for (const Ref<Enemy>& ref : roster->enemies)
        if (Enemy* enemy = ref.Get()) enemy->maxHealth = kEndless;  // before their start reads it
    player->maxHealth = player->currentHealth = kEndless;
    if (Weapon* sword = player->weapon.Get()) {
        sword->damageAmount = 0;
        sword->transform().SetLocalPosition({0, 100, 0});
    }

    int frame = 0;
    auto step = [&] {
        if (frame++ % 120 == 0) attack->onClick.Invoke();
        world.Step(kFrame);
    };
    for (int i = 0; i < 3600; ++i) step();  // settle: everyone placed, attacks made, lists at full size

    bench::MeasureFrames(state, step);
    state.counters["enemies"] = static_cast<double>(roster->enemies.size());
    state.counters["objects"] = static_cast<double>(world.objectCount());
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
        const double start = ThreadCpuSeconds();
        const sim::BattleResult result = sim::PlayBattle(DUELHALL_SOURCE_DIR "/assets", level, seed++, 600);
        cpu += ThreadCpuSeconds() - start;
        played += result.seconds;
    }
    state.counters["times_real_time"] = cpu > 0 ? played / cpu : 0;
    state.counters["seconds_played"] = played / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotLevel)->Arg(0)->Arg(14)->Arg(29)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
