// The enemy kinds and their tuning (enemies/kinds.json).

#include "enemies/enemy_kind.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::EnemyKindList)
