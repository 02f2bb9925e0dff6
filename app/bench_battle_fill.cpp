/*
 * Prepares a battle for measuring and then keeps its effects busy. One function enlarges the
 * roster and raises the health values once; the other is called with each frame's number and plays
 * blows on a fixed beat. Neither keeps state of its own: both look up the managers and the player
 * in the world, and the frame number alone decides which enemy and which effects come next.
 */
#include "bench_battle_fill.h"

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/core/world.h"
#include "player/player.h"
#include "player/shield.h"
#include "player/weapon.h"
#include "presentation/hit_feedback.h"

namespace dh {

bool FillBattleForBenchmark(World& world, size_t enemies) {
    constexpr float kEndless = 1e9f;
    EnemyManager* roster = EnemyManager::Instance(world);
    LevelManager* levels = LevelManager::Instance(world);
    Player* player = world.FindObjectOfType<Player>();
    if (!roster || !levels || levels->levels.empty() || levels->levels[0].waves.empty() || !player)
        return false;
    Wave extra;
    // The sizes are unsigned, so the test keeps the subtraction from wrapping: 3 enemies with 10
    // asked for adds 7, and 12 with 10 asked for adds none.
    if (roster->enemies.size() < enemies)
        extra.enemyTemplates.assign(enemies - roster->enemies.size(),
                                    levels->levels[0].waves[0].enemyTemplates.at(0));
    roster->SpawnEnemies(extra);
    // Runs after the spawn, so that enemies the roster has just gained are covered too.
    for (const Ref<Enemy>& ref : roster->enemies)
        if (Enemy* enemy = ref.Get()) enemy->maxHealth = kEndless;
    player->maxHealth = player->currentHealth = kEndless;
    return true;
}

void DrillBattleEffects(World& world, long frame, long lastNumberFrame) {
    constexpr long kEvery = 9;  // frames between blows: several bursts are always in the air
    HitFeedback* feel = HitFeedback::Instance(world);
    EnemyManager* roster = EnemyManager::Instance(world);
    Player* player = world.FindObjectOfType<Player>();
    Weapon* blade = player ? player->weapon.Get() : nullptr;
    if (!feel || !roster || roster->enemies.empty() || !blade || frame % kEvery != 0) return;
    // Blows walk through the roster in turn: frame 27 is blow 3, which with three enemies wraps
    // round to index 0.
    const long blow = frame / kEvery;
    Enemy* enemy = roster->enemies[static_cast<size_t>(blow) % roster->enemies.size()].Get();
    if (!enemy) return;
    feel->BlowLanded(blade->gameObject(), enemy->gameObject(), blow % 5 == 0);
    if (Shield* shield = enemy->shield.Get()) feel->BlowBlocked(blade->gameObject(), shield->gameObject());
    if (blow % 3 == 0)
        if (Weapon* theirs = enemy->weapon.Get())
            feel->PlayerHurt(theirs->gameObject(), player->gameObject());
    // The window is four beats long: with a last frame of 139 the numbers appear at frames 108,
    // 117, 126 and 135.
    if (frame <= lastNumberFrame && frame + 4 * kEvery > lastNumberFrame)
        enemy->ShowHealthDeductionUI(1.5f, false);
}

}  // namespace dh
