// The campaign's list of chapter files (levels/campaign.json).

#include "battle/level_data.h"
#include "fuzz_json.h"

DUELHALL_FUZZ_ASSET(dh::CampaignData)
