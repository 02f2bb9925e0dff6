#pragma once
// A simulated player for the battle scene. Before each frame it looks at the scene as a person
// looks at the screen (where the character and the enemies stand, which enemy shows its attack
// warning, which one holds up its shield, which end panel shows) and then touches the real
// controls: the joystick, the attack, kick and defence buttons, and the end panels' next-level and
// retry buttons. It never calls game code; every touch goes through the pointer path.
//
// It plays like a fair, not perfect, person: it walks at the nearest enemy, attacks in reach,
// raises the shield a moment after an attack warning shows (and now and then misses one), kicks an
// enemy that blocks, and taps on after a battle. Its own random source is seeded from the run's
// seed, so the same seed gives the same play.

#include <cstdint>
#include <string_view>

#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {
class Enemy;
class GameUIManager;
class Joystick;
class Player;
class World;
}  // namespace dh

namespace dh::sim {

struct BotSkill {
    float reactionMin = 0.18f;  // seconds from a warning showing to the shield going up
    float reactionMax = 0.40f;
    float missChance = 0.12f;  // a warning the bot does not notice at all
    float tapGapMin = 0.25f;   // seconds between two attack taps
    float tapGapMax = 0.45f;
    float panelDelay = 0.6f;  // seconds from an end panel showing to the tap on it
};

class Bot {
  public:
    explicit Bot(uint64_t seed, BotSkill skill = {});

    // Touches for the coming frame, decided at `now` (unscaled seconds of the run).
    void Act(World& world, double now);

    // How many touches it has made (taps, presses, releases, joystick moves).
    int64_t touches() const { return touches_; }

  private:
    void PlayBattle(World& world, Player& player, double now);
    void OnEndPanel(World& world, std::string_view control, double now);
    void Steer(World& world, const Player& player, Vec3 towards);
    void SetStick(World& world, Vec2 deflection);
    void Tap(World& world, std::string_view control);
    void HoldDefence(World& world, bool hold);
    // A warning sign within reach of the character: the enemy is about to strike it.
    bool ThreatNear(const World& world, const Player& player) const;
    void Forget();
    // The main menu: taps "play" once it has looked at the menu for a moment.
    void InMenu(World& world, double now);

    BotSkill skill_;
    Random random_;
    int64_t touches_ = 0;

    Ref<GameUIManager> screen_;  // the battle screen the state below belongs to
    // Found once per battle scene: a search of the scene every frame would cost more than the
    // rest of the bot.
    Ref<Player> player_;
    Ref<Joystick> joystick_;
    Vec2 stick_{};  // deflection last set
    bool defending_ = false;
    bool threatSeen_ = false;
    bool ignoringThreat_ = false;
    double shieldAt_ = 0;  // when the shield goes up for the threat in view
    double nextAttackAt_ = 0;
    double nextKickAt_ = 0;
    double panelSeenAt_ = -1;
    double menuSeenAt_ = -1;  // when the menu's play button was first seen, -1: not in view
};

}  // namespace dh::sim
