#include "enemies/enemy.h"

#include "battle/event_manager.h"
#include "enemies/enemy_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "presentation/progress_bar.h"
#include "presentation/sound_manager.h"

namespace dh {

namespace {
// A player attack is answered with a raised shield when the roll is above this.
constexpr double kDefendChance = 0.55;
// Without a defence, the enemy dodges when the second roll is above this.
constexpr double kDodgeChance = 0.25;
constexpr float kDefenseBoolsSeconds = 1;
constexpr float kDefenseBrokenExtraSeconds = 2;
}  // namespace

// Health is full from creation, not only from the first frame: the roster may hand an enemy a
// blow (a debug kill, a wave spawned mid-frame) before it has started.
void Enemy::Awake() {
    currentHealth_ = maxHealth;
}

void Enemy::Start() {
    if (!died_) SubscribeToEvents();
}

void Enemy::SubscribeToEvents() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnPlayerAttack.AddListener(this, &Enemy::SetDefenseBools);
}

void Enemy::TakeDamage(float amount) {
    if (died_) return;
    isHit = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEnemySound("Sword Stab");
    ShowHealthDeductionUI();
    currentHealth_ -= amount;
    if (ProgressBar* bar = healthBar.Get()) bar->UpdateBar(currentHealth_, maxHealth);
    if (currentHealth_ > 0) return;

    died_ = true;
    EventManager* hub = EventManager::Instance();
    if (hub) hub->OnEnemyDied.Invoke();
    if (hub) hub->OnPlayerAttack.RemoveListener(this, &Enemy::SetDefenseBools);
    // May end the wave and spawn the next one before it returns.
    if (EnemyManager* roster = EnemyManager::Instance()) roster->RemoveEnemyFromList(enemyIndex);
}

void Enemy::ShowHealthDeductionUI() {
    SceneObject* parent = canvas.Get();
    SceneObject* place = healthDeductionUIPos.Get();
    if (!healthDeductionUI || !parent || !place) return;
    world().Instantiate(healthDeductionUI, place->transform().position(), Quat::Identity(), parent);
}

void Enemy::SetDefenseBools() {
    isPlayerAttacking_ = true;
    if (defenseBroken) return;
    Random& random = world().random();
    canDefend_ = static_cast<double>(random.Value()) > kDefendChance;
    if (canDefend_)
        canDodge_ = false;
    else
        canDodge_ = static_cast<double>(random.Value()) > kDodgeChance;
    StartRoutine(ResetDefenseBools());
}

Routine Enemy::ResetDefenseBools() {
    co_await WaitForSeconds{kDefenseBoolsSeconds};
    canDefend_ = false;
    isHit = false;
    isPlayerAttacking_ = false;
    co_await WaitForSeconds{kDefenseBrokenExtraSeconds};
    defenseBroken = false;
}

}  // namespace dh
