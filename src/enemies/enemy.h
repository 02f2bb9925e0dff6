#pragma once
// The component on every enemy character. It builds the enemy's state machine from the seven
// behaviour states and a fixed transition table, ticks it every frame and keeps the enemy turned
// towards the player. It takes blows from the player's sword and kick, rolls whether to defend
// when the player attacks, slows the game around attacks and deaths, and at the killing blow
// reports the death, stops listening to the player's attacks and leaves the roster.
//
// Transitions, examined in this order each tick (any-transitions first):
//   A1 any -> Die          no health left
//   A2 any -> Hit          isHit (so a hit enemy stays in Hit until the Hit state clears it)
//    1 Idle -> RunToTarget target exists, not in range, idle time up, player enabled
//    2 Idle -> Attack      target exists, in range, the attack token is free, idle time up,
//                          player enabled (examined before defending)
//    3 Idle -> Defense     the player attacks, the defence roll said yes, in range, player enabled
//    4 Idle -> Strafe      never
//    5 RunToTarget -> Idle target exists, in range, the agent nearly stopped
//    6 Attack -> Idle      the target left the range, or the attack time is up
//    7 Defense -> Idle     defence time up
//    8 Strafe -> Idle      strafe time up
//    9 Hit -> Idle         hit time up
//   10 Strafe -> Defense   the player attacks, the defence roll said yes, player enabled

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/turn_towards.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_template.h"

namespace dh {

class Animator;
class CapsuleCollider;
class IState;
class NavMeshAgent;
class Player;
class ProgressBar;
class Shield;
class StateMachine;
class TextLabel;
class Weapon;
class WeaponCollisionHandler;
struct EnemyStates;

class Enemy : public Component {
  public:
    // Reach of an attack beyond the agent's stopping distance.
    static constexpr float kAttackReach = 2.0f;
    // How far behind the enemy a wall stops a recoil.
    static constexpr float kWallCheckDistance = 1.2f;

    Enemy();
    ~Enemy() override;

    // Set on the template, from the enemy kind's data.
    float maxHealth = 0;
    float walkSpeed = 0;
    float runSpeed = 0;

    // Position in EnemyManager::enemies, written by the roster.
    int32_t enemyIndex = 0;

    Ref<Weapon> weapon;
    Ref<Shield> shield;  // its box volume is raised by the Defense state
    Ref<ProgressBar> healthBar;
    Ref<ProgressBar> staminaBar;      // shown, never updated
    Ref<TextLabel> stateText;         // the current state's class name
    ObjectRef canvas;                 // over-head interface root, parent of the damage indicators
    SceneTemplate healthDeductionUI;  // damage indicator copied on every hit
    ObjectRef healthDeductionUIPos;   // where the indicators appear
    ObjectRef attackWarnSign;         // shown while the enemy attacks
    Ref<NavMeshAgent> agent;          // found on this object at start

    ObjectRef target;  // the player character, found at start
    Ref<Player> player;

    bool isAttacking = false;  // in the Attack state: holds the attack token
    bool isHit = false;
    bool defenseBroken = false;  // the player kicked the raised shield

    // A player attack is answered with a raised shield when a uniform roll lands above this, and
    // otherwise with a dodge (which nothing acts on) when a second roll lands above the other.
    static constexpr double kDefendAbove = 0.55;
    static constexpr double kDodgeAbove = 0.25;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(SceneObject& other) override;
    const OperationTable* Operations() const override;

    // A blow of the player's sword. The first blow that leaves no health is the killing blow;
    // blows on a dead body change nothing.
    void TakeDamage(float amount);
    // One damage indicator, showing the blow's amount (bigger and warmer for the killing blow).
    void ShowHealthDeductionUI(float amount = 0, bool killing = false);
    // Root motion off when a wall is close behind, so a recoil cannot push the body into it.
    void CheckForWalls();
    // Scheduled by name ("DecreaseTimeScale", "IncreaseTimeScale") by the Attack and Die states.
    void DecreaseTimeScale();
    void IncreaseTimeScale();
    Routine DecreaseTimeScaleRoutine();
    Routine IncreaseTimeScaleRoutine();
    // The animation-state callback "EnemyComboReset": entering such a state ends the strike
    // combo the Attack state asked for ("Attack" back to 0).
    static void EnemyComboReset(Animator& animator);

    float currentHealth() const { return currentHealth_; }
    bool isPlayerAttacking() const { return isPlayerAttacking_; }
    bool canDefend() const { return canDefend_; }
    bool canDodge() const { return canDodge_; }
    // The class name of the current state ("Idle", ...); empty before start.
    std::string_view stateName() const;
    // The behaviour states, for tests and tools; null before start.
    EnemyStates* states() const { return states_.get(); }
    Animator* animator() const;

  private:
    void SubscribeToEvents();
    void BuildStateMachine();
    void LookAtTarget();
    bool IsInAttackRange() const;
    bool IsInAttackRange(const NavMeshAgent* ownAgent) const;  // with the agent already looked up
    // IsInAttackRange, worked out once per tick of the machine for all its transitions.
    bool InRangeThisTick() const;
    bool CanAttack() const;
    bool TargetExists() const;
    bool PlayerEnabled() const;
    void SetDefenseBools();
    Routine ResetDefenseBools();
    Routine ResetHit();
    void ShowState();

    Ref<Animator> anim;
    Ref<WeaponCollisionHandler> wch;
    Ref<CapsuleCollider> colCharacter;
    std::unique_ptr<StateMachine> stateMachine;
    std::unique_ptr<EnemyStates> states_;

    float currentHealth_ = 0;
    bool isPlayerAttacking_ = false;
    bool canDefend_ = false;
    bool canDodge_ = false;
    bool died_ = false;
    const IState* shownState_ = nullptr;  // last state written to the label and the trace
    enum : uint8_t { kUnknown, kYes, kNo };
    mutable uint8_t rangeThisTick_ = kUnknown;
    TurnTowards turn_;  // towards the target
    std::string_view stateName_;
};

}  // namespace dh
