// A walkable area on its own, as arenas embed it under "walkable".

#include "platform/nav/nav_area.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::NavArea)
