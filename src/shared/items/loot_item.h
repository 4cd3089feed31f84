// One entry of a loot bag or reward chest, and the numbering of entries and bags.
#pragma once

#include <cstdint>
#include <limits>

#include "shared/items/game_item.h"

namespace morvane {

struct LootItem {
  uint32_t lootItemId = 0;
  GameItem gameItem;
  int32_t amount = 0;  // The coins of a coin entry. An inventory receives `gameItem` with that item's own amount.
  bool isCoins = false;
  MORVANE_FIELDS(lootItemId, gameItem, amount, isCoins)

  static LootItem Empty() { return {}; }
  bool IsEmpty() const { return *this == Empty(); }
  bool operator==(const LootItem&) const = default;
};

// Counts from 1 and starts over before the largest value; 0 marks the empty entry.
class LootIdCounter {
 public:
  explicit LootIdCounter(uint32_t first = 1) : _nextLootId(first) {}

  uint32_t NextLootId() {
    if (_nextLootId == std::numeric_limits<uint32_t>::max()) _nextLootId = 1;
    return _nextLootId++;
  }

 private:
  uint32_t _nextLootId;
};

}  // namespace morvane
