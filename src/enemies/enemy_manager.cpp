/*
 * Turns a wave's templates into numbered enemies and keeps those numbers equal to list positions
 * as enemies leave. SpawnEnemies numbers from a running counter, while a removal ends in
 * UpdateEnemyList, which renumbers from the list itself. That step can re-enter SpawnEnemies
 * through the wave-end event, so the list may have grown by the time a removal returns.
 */
#include "enemies/enemy_manager.h"

#include <string>

#include "battle/event_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace dh {

void EnemyManager::Awake() {
    RegisterInstance(this);
    SubscribeToEvents();
    lastEnemyIndex = 0;
}

void EnemyManager::SubscribeToEvents() {
    EventManager* hub = EventManager::Instance(world());
    if (!hub) {
        world().log().Warning(
            "EnemyManager: no game event hub when the roster was created; OnLevelLoad will not "
            "restart the enemy numbering");
        return;
    }
    hub->OnLevelLoad.AddListener(this, &EnemyManager::Initialize);
}

void EnemyManager::Initialize() {
    lastEnemyIndex = 0;
}

void EnemyManager::SpawnEnemies(const Wave& wave) {
    const SceneObject* spawn = enemySpawnPos.Get();
    const Vec3 position = spawn ? spawn->transform().position() : Vec3{};
    const Quat rotation = spawn ? spawn->transform().rotation() : Quat::Identity();
    for (const SceneTemplate& tmpl : wave.enemyTemplates) {
        SceneObject& copy = world().Instantiate(tmpl, position, rotation, nullptr);
        Enemy* enemy = copy.GetComponent<Enemy>();
        if (!enemy) {
            // It could never die, so its wave would never end.
            world().log().Error("EnemyManager: template \"" + tmpl.name + "\" has no Enemy; not listed");
            continue;
        }
        // The counter runs on between waves: after a first wave of three (0, 1, 2) the next starts
        // at 3, and the renumbering after the wave-end event brings it back to 0.
        enemy->enemyIndex = lastEnemyIndex++;
        enemies.emplace_back(enemy);
    }
}

void EnemyManager::RemoveEnemyFromList(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= enemies.size()) {
        world().log().Error("EnemyManager: no enemy at roster index " + std::to_string(index) + " of " +
                            std::to_string(enemies.size()));
        return;
    }
    // Later entries move down one, so their stored indices are stale until the update: removing 1
    // from 0, 1, 2 leaves 0 and 2, which become 0 and 1.
    enemies.erase(enemies.begin() + index);
    UpdateEnemyList();
}

const Enemy* EnemyManager::FindAttacker() {
    if (const Enemy* last = lastAttacker_.Get(); last && last->isAttacking) {
        // An enemy taken off the roster keeps its old index, so the entry found there must still
        // be this very enemy.
        const auto at = static_cast<size_t>(last->enemyIndex);
        if (last->enemyIndex >= 0 && at < enemies.size() && enemies[at].Get() == last) return last;
    }
    for (const Ref<Enemy>& ref : enemies)
        if (Enemy* e = ref.Get(); e && e->isAttacking) {
            lastAttacker_ = e;
            return e;
        }
    return nullptr;
}

void EnemyManager::UpdateEnemyList() {
    if (enemies.empty())
        if (EventManager* hub = EventManager::Instance(world())) hub->OnWaveEnded.Invoke();
    // Read afresh: the wave-end handler may have listed the next wave.
    for (size_t i = 0; i < enemies.size(); ++i)
        if (Enemy* enemy = enemies[i].Get()) enemy->enemyIndex = static_cast<int32_t>(i);
}

}  // namespace dh
