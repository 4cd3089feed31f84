// What the reset manager charges, for the server that takes the coins and the windows that show the price.
#pragma once

#include <cstdint>

#include "shared/model/player_enums.h"

namespace morvane {

class Player;

// Coins for each point, once resets are no longer free.
int32_t ResetStatPointCost(const Player& player);
int32_t ResetProfessionPointCost(const Player& player);

// 0 for a statistic, amount or profession that does not exist.
int32_t CalculateResetStatsCost(const Player& player, Stat stat, ResetAmount amount);
uint32_t CalculateResetProfessionCost(const Player& player, uint8_t weaponTypeId);

}  // namespace morvane
