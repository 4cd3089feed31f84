/*
 * Builds drops from definitions, ready items or coins, and turns them into loot that is numbered
 * by the caller's counter.
 */
#include "shared/items/drop_game_item.h"

#include "shared/items/game_item_mapper.h"
#include "shared/items/item.h"

namespace morvane {
namespace {

constexpr int32_t kOpenBand = 9999;
constexpr int32_t kMonsterLevelsPerItemLevel = 3;
constexpr int32_t kBelowEveryMonster = -10;

}  // namespace

DropGameItem DropGameItemMapper::Map(const Item& definition) {
  auto drop = Map(definition, 0);
  // A maximum of 0 is widened to 9999 here alone; the overload with a level passes the
  // definition's value on unchanged.
  if (drop.maxDropLevel == 0) drop.maxDropLevel = kOpenBand;
  return drop;
}

DropGameItem DropGameItemMapper::Map(const Item& definition, uint8_t level) {
  // With a MinDropLevel of 20, level 2 gives 20 + 3 * 2 = 26 and level 5 gives 35, but level 6
  // gives -10 whatever the definition says.
  const int32_t minDropLevel =
      level <= kMaxDroppedItemLevel ? definition.MinDropLevel + kMonsterLevelsPerItemLevel * level : kBelowEveryMonster;
  return {.gameItem = GameItemMapper::Map(definition, level),
          .minDropLevel = minDropLevel,
          .maxDropLevel = definition.MaxDropLevel};
}

DropGameItem DropGameItemMapper::Map(const GameItem& gameItem) { return {.gameItem = gameItem}; }

DropGameItem DropGameItemMapper::MapCoins(int32_t amount) {
  return {.gameItem = GameItem::Coins(), .amount = amount, .isCoins = true};
}

LootItem LootItemMapper::Map(const DropGameItem& drop, LootIdCounter& ids) {
  return drop.isCoins ? MapCoins(drop.amount, ids) : LootItem{ids.NextLootId(), drop.gameItem, drop.amount, false};
}

LootItem LootItemMapper::MapCoins(int32_t amount, LootIdCounter& ids) {
  // Coins in loot hold the empty item, so the flag and the amount are all that tells what they
  // are.
  return {ids.NextLootId(), GameItem::Empty(), amount, true};
}

}  // namespace morvane
