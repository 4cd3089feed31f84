// What each step of the main quest pays.
#pragma once

#include <cstdint>
#include <map>

#include "shared/items/game_item.h"

namespace morvane {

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
