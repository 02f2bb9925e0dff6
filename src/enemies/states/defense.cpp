/*
 * Swaps the enemy's body volume for its shield's on entry and back on exit. The two methods must
 * stay mirror images, or the enemy would leave with the wrong volume on.
 */
#include "enemies/states/defense.h"

#include "platform/anim/animator.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "player/weapon_collision_handler.h"

namespace dh {

Defense::Defense(Ref<CapsuleCollider> colCharacter, Ref<BoxCollider> colShiled, Ref<Animator> anim,
                 Ref<WeaponCollisionHandler> wch, const Time& time)
    : _colCharacter(colCharacter), _colShield(colShiled), _anim(anim), _wch(wch), time_(time) {}

void Defense::OnEnter() {
    if (WeaponCollisionHandler* wch = _wch.Get()) wch->DisableCollider();
    if (Animator* anim = _anim.Get()) anim->SetTrigger("Defense");
    if (CapsuleCollider* body = _colCharacter.Get()) body->SetEnabled(false);
    if (BoxCollider* shield = _colShield.Get()) shield->SetEnabled(true);
    // Refilled on entry because the same state object serves each defence.
    defenseTime = kSeconds;
}

void Defense::Tick() {
    // May end a little below zero: steps of 0.125 s take 0.3 to 0.175, 0.05 and -0.075, where it
    // stays.
    if (defenseTime > 0) defenseTime -= time_.deltaTime();
}

void Defense::OnExit() {
    // Also runs when a hit or death cuts the defence short.
    if (CapsuleCollider* body = _colCharacter.Get()) body->SetEnabled(true);
    if (BoxCollider* shield = _colShield.Get()) shield->SetEnabled(false);
}

}  // namespace dh
