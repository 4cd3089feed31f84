// What each step of the main quest pays.
#pragma once

#include <cstdint>
#include <map>

#include "shared/items/game_item.h"

namespace morvane {

// Above it the phantom guardians give no blessing, though asking still completes their step of the quest.
inline constexpr int kHighestBlessedLevel = 40;

struct QuestReward {
  int32_t Xp = 0;
  uint64_t Coins = 0;
  Array<GameItem> Items = std::nullopt;
};

class QuestData {
 public:
  static const QuestData& Instance();

  // Throws std::out_of_range for None, End and identifiers of no step.
  const QuestReward& GetMainQuestReward(uint8_t questId) const { return _mainQuestRewards.at(questId); }

 private:
  QuestData();

  std::map<uint8_t, QuestReward> _mainQuestRewards;
};

}  // namespace morvane
