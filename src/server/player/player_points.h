// Spends statistic and profession points, and gives them back at the reset manager.
#pragma once

#include <cstdint>

#include "server/player/player_component.h"
#include "shared/model/player_enums.h"

namespace morvane {

class PlayerPoints : public PlayerComponent {
 public:
  explicit PlayerPoints(Player& player);

 private:
  void CmdAddStat(Stat stat);
  void CmdResetStats(Stat stat, ResetAmount amount);
  void CmdLevelUpSkill(uint8_t skillType, uint8_t usedPoints, uint8_t weaponType);
  void CmdResetProfession(uint8_t weaponTypeId);
  bool CanPayResetManager(uint64_t cost) const;
};

}  // namespace morvane
