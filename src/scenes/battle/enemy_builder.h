#pragma once
// The object tree of one enemy of a kind:
//
//   <kind name>      tagged "Enemy": body capsule (the sword's target), navigation agent, animation
//     |              controller (enemies/animation), WeaponCollisionHandler, audio source, Enemy
//     +- Body        the drawn capsule
//     +- Sword       tagged "Weapon": the blade's trigger volume, off until a strike switches it
//     +- Shield      the box volume the Defense state raises
//     +- Canvas      over-head world canvas facing the camera: health and stamina bars, the state
//                    label, the attack warning sign (hidden) and where damage indicators appear

#include "enemies/enemy_kind.h"

namespace dh {

class SceneObject;
class World;

inline constexpr const char* kEnemyAnimationResource = "enemies/animation";

// Stopping distance of every enemy's agent; the attack reach is this plus Enemy::kAttackReach.
inline constexpr float kEnemyStoppingDistance = 0.5f;

SceneObject& BuildEnemy(World& world, SceneObject* parent, const EnemyKind& kind);

}  // namespace dh
