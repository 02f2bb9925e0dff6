// A walkable area on its own, as arenas embed it under "walkable".

#include "fuzz_json.h"
#include "platform/nav/nav_area.h"

DUELHALL_FUZZ_ASSET(dh::NavArea)
