#pragma once
// The level manager's `levels` from the campaign data: one arena object per level ("Level 1",
// "Level 2", ... in campaign order), built from the level's layout, and its waves with every
// enemy kind resolved to a template.
//
// A kind that does not exist is an AssetError naming file and field (the level loader has already
// refused waves without enemies).

#include <vector>

#include "battle/level.h"
#include "battle/level_data.h"

namespace dh {

class World;

std::vector<Level> BuildLevelList(World& world, CampaignData& campaign);

}  // namespace dh
