// Music and sound effect lists (sounds/sound_lists.json).

#include "fuzz_json.h"
#include "presentation/sound_lists.h"

DUELHALL_FUZZ_ASSET(dh::SoundLists)
