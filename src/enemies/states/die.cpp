/*
 * Does its work once, on entry: starts the death animation, switches off the enemy and its
 * volumes, hides the health bar and state label, and schedules the slow motion.
 */
#include "enemies/states/die.h"

#include "enemies/enemy.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/ui/text_label.h"
#include "presentation/progress_bar.h"

namespace dh {

Die::Die(Enemy& enemy, Ref<Animator> anim, Ref<CapsuleCollider> colCharacter, Ref<BoxCollider> colShield,
         Ref<ProgressBar> healthBar, Ref<ProgressBar> staminaBar, Ref<TextLabel> stateText)
    : _enemy(enemy),
      _anim(anim),
      _colCharacter(colCharacter),
      _colShield(colShield),
      _healthBar(healthBar),
      _staminaBar(staminaBar),
      _stateText(stateText) {}

void Die::OnEnter() {
    // Comes before the trigger, so root motion is already settled when the death animation starts
    // to move the body.
    _enemy.CheckForWalls();
    if (Animator* anim = _anim.Get()) anim->SetTrigger("Death");
    _enemy.SetEnabled(false);
    // A death during a defence first runs Defense::OnExit, which turns the body volume back on;
    // this later call has the last word.
    if (CapsuleCollider* body = _colCharacter.Get()) body->SetEnabled(false);
    if (BoxCollider* shield = _colShield.Get()) shield->SetEnabled(false);
    if (ProgressBar* bar = _healthBar.Get()) bar->gameObject().SetActive(false);
    if (TextLabel* label = _stateText.Get()) label->gameObject().SetActive(false);
    // Delayed calls run on a disabled component, and so do the routines they start.
    _enemy.Invoke("DecreaseTimeScale", kSlowDownAfter);
    _enemy.Invoke("IncreaseTimeScale", kSpeedUpAfter);
}

}  // namespace dh
