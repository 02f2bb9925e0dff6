// Animation controller graphs (anim/fighter.json, enemies/animation.json).

#include "fuzz_json.h"
#include "platform/anim/animator_graph.h"

DUELHALL_FUZZ_ASSET(dh::AnimatorGraph)
