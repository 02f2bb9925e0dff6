// Animation controller graphs (anim/fighter.json, enemies/animation.json).

#include "platform/anim/animator_graph.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::AnimatorGraph)
