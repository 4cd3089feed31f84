// What a castle's chest holds for one player.
#pragma once

#include <vector>

#include "shared/items/drop_game_item.h"

namespace morvane {

class Random;

std::vector<DropGameItem> RollChaosCastleRewards(int levelNumber, Random& random);

}  // namespace morvane
