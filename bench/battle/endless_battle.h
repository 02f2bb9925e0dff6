#pragma once
// The crowded battle the frame benchmark and the profiling driver run: the first level's first
// wave topped up with copies of its enemy, each given health that no blow can use up; the
// player's health is as deep, and its sword swings out of reach, so the wave never ends and every
// frame is a battle frame: enemies run to their places, take the attack token in turn (every one
// of them counts the holders), strike, defend against the player's attacks and are hit by nothing.

#include <cstdint>
#include <string>

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "gameplay_world.h"
#include "platform/ui/button.h"
#include "player/player.h"
#include "player/weapon.h"
#include "presentation/game_ui_manager.h"

namespace dh::bench {

class EndlessBattle {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Opens the battle with `enemies` enemies; error() says what is missing if it could not.
    explicit EndlessBattle(size_t enemies) {
        game_.OpenGameplay();
        World& world = game_.world;
        world.Step(kFrame);
        roster_ = EnemyManager::Instance(world);
        LevelManager* levels = LevelManager::Instance(world);
        Player* player = world.FindObjectOfType<Player>();
        GameUIManager* ui = GameUIManager::Instance(world);
        attack_ = ui ? ui->attackButton.Get() : nullptr;
        if (!roster_ || !levels || levels->levels.empty() || levels->levels[0].waves.empty() || !player ||
            !attack_) {
            error_ = "the battle scene has no roster, level, player or attack button";
            return;
        }
        Wave extra;
        if (roster_->enemies.size() < enemies)
            extra.enemyTemplates.assign(enemies - roster_->enemies.size(),
                                        levels->levels[0].waves[0].enemyTemplates.at(0));
        roster_->SpawnEnemies(extra);
        for (const Ref<Enemy>& ref : roster_->enemies)
            if (Enemy* enemy = ref.Get()) enemy->maxHealth = kEndless;  // before their start reads it
        player->maxHealth = player->currentHealth = kEndless;
        if (Weapon* sword = player->weapon.Get()) {
            sword->damageAmount = 0;
            sword->transform().SetLocalPosition({0, 100, 0});
        }
    }

    const std::string& error() const { return error_; }

    // One frame at 60 per second; the player taps attack every 2 s.
    void Step() {
        if (frame_++ % 120 == 0) attack_->onClick.Invoke();
        game_.world.Step(kFrame);
    }
    // A minute of play: everyone placed, attacks made, lists at full size.
    void Settle() {
        for (int i = 0; i < 3600; ++i) Step();
    }

    size_t enemyCount() const { return roster_->enemies.size(); }
    // A fingerprint of where every enemy stands and faces, and of its health: two builds that
    // play the battle alike print the same one.
    uint64_t Fingerprint() const {
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&hash](const void* data, size_t size) {
            const auto* bytes = static_cast<const unsigned char*>(data);
            for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
        };
        for (const Ref<Enemy>& ref : roster_->enemies) {
            const Enemy* enemy = ref.Get();
            if (!enemy) continue;
            const Vec3 position = enemy->transform().position();
            const Quat rotation = enemy->transform().rotation();
            mix(&position, sizeof position);
            mix(&rotation, sizeof rotation);
            const float health = enemy->currentHealth();
            mix(&health, sizeof health);
        }
        return hash;
    }
    World& world() { return game_.world; }

  private:
    static constexpr float kEndless = 1e9f;

    GameplayWorld game_;
    EnemyManager* roster_ = nullptr;
    Button* attack_ = nullptr;
    std::string error_;
    int frame_ = 0;
};

}  // namespace dh::bench
