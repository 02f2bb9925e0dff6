#pragma once
// The few enemy members the sword and shield rules use, reached through one place so the rules
// read the same whichever members the enemy currently offers.

#include "enemies/enemy.h"
#include "platform/core/ref.h"

namespace dh {

class Weapon;

// The enemy's active sword, or none while the enemy carries none.
template <class E>
Ref<Weapon> EnemyWeapon(E& enemy) {
    if constexpr (requires { enemy.weapon; })
        return Ref<Weapon>(enemy.weapon);
    else
        return {};
}

// Keeps the enemy's recoil from pushing it into a wall close behind it.
template <class E>
void EnemyCheckForWalls(E& enemy) {
    if constexpr (requires { enemy.CheckForWalls(); }) enemy.CheckForWalls();
}

}  // namespace dh
