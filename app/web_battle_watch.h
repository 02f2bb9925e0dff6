#pragma once
// What a browser test wants to know of the battle on screen, gathered after every frame from the
// game's single instances and the game event hub: the hub's events count kills, start a battle's
// tally afresh (a level load, or a battle start) and end it (won, lost), and falling health
// counts the hits each side lands (a hit of the player's sword that kills counts too: the watch
// keeps a fallen enemy until it is gone). The tally also starts afresh on entering the battle scene.

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"

namespace dh {
class Enemy;
class Player;
class World;
}  // namespace dh

namespace dh::web {

struct BattleFacts {
    bool inBattle = false;  // the Gameplay scene is open
    bool active = false;    // in the scene, not won or lost yet
    bool paused = false;    // the pause panel shows
    int enemiesAlive = 0;
    int kills = 0;
    float playerHealth = 0;
    int hitsDealt = 0, hitsTaken = 0;
    bool won = false, lost = false;
};

class BattleWatch {
  public:
    BattleWatch() { watched_.reserve(kWatchedEnemies); }
    void AfterFrame(World& world);
    const BattleFacts& facts() const { return facts_; }

  private:
    static constexpr size_t kWatchedEnemies = 64;
    struct Watched {
        Ref<Enemy> enemy;
        float health;
    };
    void Subscribe(World& world);
    void StartBattle();

    ComponentRef hub_;
    Ref<Player> player_;
    float playerHealth_ = 0;
    std::vector<Watched> watched_;
    BattleFacts facts_;
};

}  // namespace dh::web
