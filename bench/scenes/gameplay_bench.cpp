// Frame cost of the real battle scene: the level, its first wave, the battle screen and cameras,
// headless, with heap allocations counted per steady-state frame.

#include <benchmark/benchmark.h>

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

namespace {

using namespace dh;

void BM_GameplayFrame(benchmark::State& state) {
    bench::GameplayWorld game;
    game.prefs.SetInt("CurrentLevel", static_cast<int32_t>(state.range(0)));
    game.OpenGameplay();
    World& world = game.world;
    for (int i = 0; i < 240; ++i) world.Step(1.0f / 60.0f);  // settle: every list at full size

    bench::MeasureFrames(state, [&] { world.Step(1.0f / 60.0f); });
    state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_GameplayFrame)->Arg(0)->Arg(29)->Unit(benchmark::kMicrosecond);

// The same battle with the player tapping attack every 2 s (a combo step each time). The player
// cannot die and its sword does no damage, so the wave stays and every frame is a battle frame.
// Arg 0: the sword swings out of reach (the player's side of an attack alone). Arg 1: its blows
// land, and each one leaves an enemy's damage indicator in the scene for good.
void BM_GameplayPlayerAttackFrame(benchmark::State& state) {
    bench::GameplayWorld game;
    game.OpenGameplay();
    World& world = game.world;
    world.Step(1.0f / 60.0f);
    Player* player = world.FindObjectOfType<Player>();
    Button* attack = GameUIManager::Instance() ? GameUIManager::Instance()->attackButton.Get() : nullptr;
    if (!player || !attack) {
        state.SkipWithError("the battle scene has no player or attack button");
        return;
    }
    player->maxHealth = player->currentHealth = 1e9f;
    if (Weapon* sword = player->weapon.Get()) {
        sword->damageAmount = 0;
        if (state.range(0) == 0) sword->transform().SetLocalPosition({0, 100, 0});
    }

    int frame = 0;
    auto step = [&] {
        if (frame++ % 120 == 0) attack->onClick.Invoke();
        world.Step(1.0f / 60.0f);
    };
    for (int i = 0; i < 480; ++i) step();  // settle: a few attacks, every list at full size

    bench::MeasureFrames(state, step);
    state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_GameplayPlayerAttackFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
