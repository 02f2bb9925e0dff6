// An arena's layout with its walkable area (arenas/*.json).

#include "battle/arena_layout.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::ArenaLayout)
