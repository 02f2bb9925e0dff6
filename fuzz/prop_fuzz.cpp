// A prop built from primitive meshes (battle/torch.json).

#include "battle/prop_data.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::PropData)
