#pragma once
// The component on every enemy character: its health, the defence flags the player's attacks
// set, and the killing blow, which reports the death, stops listening to the player's attacks
// and takes the enemy out of the roster. Dead bodies stay in the scene.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene_template.h"

namespace dh {

class ProgressBar;

class Enemy : public Component {
  public:
    // Set on the template, from the enemy kind's data.
    float maxHealth = 0;
    float walkSpeed = 0;
    float runSpeed = 0;

    // Position in EnemyManager::enemies, written by the roster.
    int32_t enemyIndex = 0;

    Ref<ProgressBar> healthBar;       // over-head bar; none on a bare template
    SceneTemplate healthDeductionUI;  // damage indicator copied on every hit
    ObjectRef healthDeductionUIPos;   // where the indicators appear
    ObjectRef canvas;                 // over-head interface root, parent of the indicators

    bool isAttacking = false;
    bool isHit = false;
    bool defenseBroken = false;

    void Awake() override;
    void Start() override;

    // A blow of the player's sword. The first blow that leaves no health is the killing blow;
    // blows on a dead body change nothing.
    void TakeDamage(float amount);
    void ShowHealthDeductionUI();

    float currentHealth() const { return currentHealth_; }
    bool isPlayerAttacking() const { return isPlayerAttacking_; }
    bool canDefend() const { return canDefend_; }
    bool canDodge() const { return canDodge_; }

  private:
    void SubscribeToEvents();
    void SetDefenseBools();
    Routine ResetDefenseBools();

    float currentHealth_ = 0;
    bool isPlayerAttacking_ = false;
    bool canDefend_ = false;
    bool canDodge_ = false;
    bool died_ = false;
};

}  // namespace dh
