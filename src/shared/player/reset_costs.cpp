/*
 * Prices a reset as the player's level times a fixed rate times a number of points, and answers 0
 * while resets are free or when the request names something unknown. Both totals are built on the
 * per-point prices, so a changed rate reaches the shown price and the total alike.
 */
#include "shared/player/reset_costs.h"

#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr int32_t kStatPointCostPerLevel = 10, kProfessionPointCostPerLevel = 60;

}  // namespace

int32_t ResetStatPointCost(const Player& player) { return player.Level() * kStatPointCostPerLevel; }
int32_t ResetProfessionPointCost(const Player& player) { return player.Level() * kProfessionPointCostPerLevel; }

int32_t CalculateResetStatsCost(const Player& player, Stat stat, ResetAmount amount) {
  // The checks come first so that an unknown statistic or amount is never looked up.
  if (player.Level() <= BaseConstants::FreeStatReset || !IsKnown(stat) || !IsKnown(amount)) return 0;
  return ResetStatPointCost(player) * GetNumber(amount, player.Statistic(stat));
}

uint32_t CalculateResetProfessionCost(const Player& player, uint8_t weaponTypeId) {
  const GameProfession* profession = player.Professions().Find(weaponTypeId);
  if (!profession || profession->level <= BaseConstants::FreeProfessionReset) return 0;
  // At player level 50, a profession with level 30 and points 12 costs 50 * 60 * 18 = 54000. The
  // floor of 0 keeps a negative difference from wrapping round in the unsigned result.
  return ResetProfessionPointCost(player) * std::max(profession->level - profession->points, 0);
}

}  // namespace morvane
