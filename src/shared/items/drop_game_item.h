// One possible or rolled drop, with the band of monster levels that it falls from.
#pragma once

#include <cstdint>

#include "shared/items/loot_item.h"

namespace morvane {

struct Item;

struct DropGameItem {
  GameItem gameItem;
  int32_t amount = 0;
  int32_t minDropLevel = 0;
  int32_t maxDropLevel = 0;
  bool isCoins = false;

  static DropGameItem Empty() { return {}; }
  bool IsEmpty() const { return *this == Empty(); }
  DropGameItem GetCopy() const { return *this; }
  bool operator==(const DropGameItem&) const = default;
};

namespace DropGameItemMapper {

// The highest item level at which ordinary rolls drop equipment.
inline constexpr uint8_t kMaxDroppedItemLevel = 5;

DropGameItem Map(const Item& definition);
DropGameItem Map(const Item& definition, uint8_t level);
DropGameItem Map(const GameItem& gameItem);
DropGameItem MapCoins(int32_t amount);

}  // namespace DropGameItemMapper

namespace LootItemMapper {

LootItem Map(const DropGameItem& drop, LootIdCounter& ids);
LootItem MapCoins(int32_t amount, LootIdCounter& ids);

}  // namespace LootItemMapper
}  // namespace morvane
