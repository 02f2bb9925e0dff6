#pragma once
// The seven behaviour states of one enemy, made once at its start and re-used on every entry.

#include "enemies/states/attack.h"
#include "enemies/states/defense.h"
#include "enemies/states/die.h"
#include "enemies/states/hit.h"
#include "enemies/states/idle.h"
#include "enemies/states/run_to_target.h"
#include "enemies/states/strafe.h"

namespace dh {

struct EnemyStates {
    Idle idle;
    RunToTarget runToTarget;
    Attack attack;
    Die die;
    Defense defense;
    Strafe strafe;
    Hit hit;
};

}  // namespace dh
