// Music and sound effect lists (sounds/sound_lists.json).

#include "presentation/sound_lists.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::SoundLists)
