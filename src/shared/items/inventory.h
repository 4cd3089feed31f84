// Adding to and taking from an inventory or storage list, with the stacking rule.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/net/synced.h"
#include "shared/items/drop_game_item.h"

namespace morvane {

using ItemList = SyncedList<GameItem>;
using ItemPredicate = std::function<bool(const GameItem&)>;

// Joins the first stack with room for the whole amount, or appends. Ask CanAddItem first: this checks no capacity.
void AddItem(ItemList& list, GameItem item);

bool CanAddItem(const ItemList& inventory, const GameItem& item);
// A coin entry needs a free slot too.
inline bool CanAddItem(const ItemList& inventory, const LootItem& loot) { return CanAddItem(inventory, loot.gameItem); }
inline bool CanAddItem(const ItemList& inventory, const DropGameItem& drop) {
  return CanAddItem(inventory, drop.gameItem);
}
// True when there is a slot for each, or when each on its own fits a stack.
bool CanAddItems(const ItemList& inventory, std::span<const GameItem> items);

// Takes one piece of the first matching entry; `item` is the empty item when none matches.
bool TryTakeItem(ItemList& list, const ItemPredicate& matches, GameItem& item);
// The whole entry, whatever its amount. Throws for an index outside the list.
GameItem TakeEntry(ItemList& list, int index);
// Takes `amount` pieces of the entry, or all of it when it has no more.
void RemovePortion(ItemList& list, int index, uint8_t amount);
// The indexes are distinct, and in any order.
void RemoveEntries(ItemList& list, std::vector<uint8_t> indexes);
// The first `count` entries that match, whatever their amounts.
void RemoveEntries(ItemList& list, const ItemPredicate& matches, int count);
bool ContainsExt(const ItemList& list, const ItemPredicate& matches);

}  // namespace morvane
