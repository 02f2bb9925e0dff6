/*
 * Keeps the battle's tally from two sources: hub events, which bump counters and set flags as they
 * fire, and health readings that AfterFrame compares with those of the frame before. AfterFrame
 * also makes the subscription, so events raised before its first call are not counted. It belongs
 * after the world's step, so that it reads the health that step left.
 */
#include "web_battle_watch.h"

#include <algorithm>

#include "battle/event_manager.h"
#include "battle/game_state_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "player/player.h"
#include "presentation/game_ui_manager.h"

namespace dh::web {

void BattleWatch::StartBattle() {
    // Only this flag outlives the reset. Were it cleared too, the next AfterFrame would take the
    // battle for a newly entered one and wipe the tally again, with any kills counted in between.
    const bool keep = facts_.inBattle;
    facts_ = BattleFacts{};
    facts_.inBattle = keep;
    watched_.clear();
    player_ = {};  // a new battle may spawn a new character
    playerHealth_ = 0;
}

void BattleWatch::Subscribe(World& world) {
    EventManager* hub = EventManager::Instance(world);
    // Runs every frame but adds listeners once per hub; a different hub object gets its own.
    if (!hub || hub_.Get() == hub) return;
    hub_ = ComponentRef(hub);
    hub->OnBattleStart.AddListener(hub, [this] { StartBattle(); });
    hub->OnLevelLoad.AddListener(hub, [this] { StartBattle(); });
    hub->OnEnemyDied.AddListener(hub, [this] { ++facts_.kills; });
    hub->OnBattleWon.AddListener(hub, [this] { facts_.won = true; });
    hub->OnBattleLost.AddListener(hub, [this] { facts_.lost = true; });
}

void BattleWatch::AfterFrame(World& world) {
    Subscribe(world);
    const GameStateManager* state = GameStateManager::Instance(world);
    const bool inBattle = state != nullptr && world.activeSceneName() == "Gameplay";
    if (inBattle && !facts_.inBattle) StartBattle();
    facts_.inBattle = inBattle;
    if (!inBattle) {
        player_ = {};
        return;
    }
    facts_.active = !state->battleOver && !facts_.won && !facts_.lost;
    const GameUIManager* screen = GameUIManager::Instance(world);
    const SceneObject* pausePanel = screen ? screen->pausePanel.Get() : nullptr;
    facts_.paused = pausePanel && pausePanel->activeInHierarchy();

    const EnemyManager* roster = EnemyManager::Instance(world);
    facts_.enemiesAlive = roster ? static_cast<int>(roster->enemies.size()) : 0;
    // Health that fell since the last frame is a landed blow; a newly listed enemy is watched
    // from its current health.
    if (roster)
        for (const Ref<Enemy>& e : roster->enemies) {
            const Enemy* enemy = e.Get();
            if (!enemy) continue;
            // Matched by object, so each enemy is listed once. While 64 are watched, further ones
            // wait for a free place and hits on them go uncounted.
            const auto seen = std::find_if(watched_.begin(), watched_.end(),
                                           [&](const Watched& w) { return w.enemy.Get() == enemy; });
            if (seen == watched_.end() && watched_.size() < kWatchedEnemies)
                watched_.push_back({e, enemy->currentHealth()});
        }
    for (Watched& w : watched_) {
        const Enemy* enemy = w.enemy.Get();
        if (!enemy) continue;
        // Several blows within one frame show as a single fall and count once. Healing only raises
        // the level the next fall is measured from.
        if (enemy->currentHealth() < w.health) ++facts_.hitsDealt;
        w.health = enemy->currentHealth();
    }
    // Runs after the comparison, so a killing blow is counted first. A fallen enemy still on the
    // roster is added again next frame at its current health, shows no fall and is dropped again.
    std::erase_if(watched_, [](const Watched& w) { return !w.enemy || w.health <= 0; });

    if (!player_) {
        player_ = Ref<Player>(world.FindObjectOfType<Player>());
        // Starting from the current health keeps the finding of a character from counting as a
        // hit.
        if (const Player* p = player_.Get()) playerHealth_ = p->currentHealth;
    }
    if (const Player* p = player_.Get()) {
        if (p->currentHealth < playerHealth_) ++facts_.hitsTaken;
        playerHealth_ = p->currentHealth;
        facts_.playerHealth = p->currentHealth;
    }
}

}  // namespace dh::web
