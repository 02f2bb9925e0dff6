// The battle's setup: player skins, resources it names (battle/gameplay.json).

#include "battle/battle_setup.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::BattleSetup)
