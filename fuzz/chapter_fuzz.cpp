// A chapter's levels and waves (levels/chapter1.json ...).

#include "battle/level_data.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::ChapterData)
