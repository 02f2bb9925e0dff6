#include "bench_battle_fill.h"

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/core/world.h"
#include "player/player.h"

namespace dh {

bool FillBattleForBenchmark(World& world, size_t enemies) {
    constexpr float kEndless = 1e9f;
    EnemyManager* roster = EnemyManager::Instance(world);
    LevelManager* levels = LevelManager::Instance(world);
    Player* player = world.FindObjectOfType<Player>();
    if (!roster || !levels || levels->levels.empty() || levels->levels[0].waves.empty() || !player) return false;
    Wave extra;
    if (roster->enemies.size() < enemies)
        extra.enemyTemplates.assign(enemies - roster->enemies.size(), levels->levels[0].waves[0].enemyTemplates.at(0));
    roster->SpawnEnemies(extra);
    for (const Ref<Enemy>& ref : roster->enemies)
        if (Enemy* enemy = ref.Get()) enemy->maxHealth = kEndless;
    player->maxHealth = player->currentHealth = kEndless;
    return true;
}

}  // namespace dh
