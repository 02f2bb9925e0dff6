// The arena floor's look (battle/ground.json).

#include "battle/ground_look.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::GroundLook)
