/*
 * Puts items into a list and takes them out, with stackable items sharing an entry. Adding and the
 * room checks use one search for a stack that can take the whole amount, while taking and
 * ContainsExt look for the first entry a predicate accepts. An entry's amount is changed on a copy
 * and stored with Set. Removals move later entries down, which decides how the loops below walk
 * the list.
 */
#include "shared/items/inventory.h"

#include <algorithm>
#include <stdexcept>

#include "shared/model/constants.h"

namespace morvane {
namespace {

std::optional<size_t> FindIndex(const ItemList& list, const ItemPredicate& matches) {
  for (size_t index = 0; index < list.size(); ++index) {
    if (matches(list[index])) return index;
  }
  return std::nullopt;
}

std::optional<size_t> FindStackWithRoom(const ItemList& list, const GameItem& item) {
  return FindIndex(list, [&](const GameItem& stack) {
    // The sum is computed as int, so it can't wrap at 255: 250 + 10 gives 260, which a limit of
    // 255 refuses. An amount is never split over two stacks.
    return stack.scriptedItemId == item.scriptedItemId && stack.amount + item.amount <= stack.MaxStack();
  });
}

}  // namespace

void AddItem(ItemList& list, GameItem item) {
  if (item.MaxStack() > 1) {
    // An amount of 0 counts as one piece; without this it would join a stack and add nothing.
    item.amount = std::max<uint8_t>(item.amount, 1);
    if (const auto index = FindStackWithRoom(list, item)) {
      GameItem stack = list[*index];
      stack.amount += item.amount;
      list.Set(*index, stack);
      return;
    }
  }
  list.Add(item);
}

bool CanAddItem(const ItemList& inventory, const GameItem& item) {
  return inventory.size() < BaseConstants::InventorySlots ||
         (item.MaxStack() > 1 && FindStackWithRoom(inventory, item));
}

bool CanAddItems(const ItemList& inventory, std::span<const GameItem> items) {
  // The two ways are not combined: with a single free slot, one item that fits a stack plus one
  // that doesn't is refused.
  return inventory.size() + items.size() <= BaseConstants::InventorySlots ||
         std::ranges::all_of(items,
                             [&](const GameItem& item) { return FindStackWithRoom(inventory, item).has_value(); });
}

bool TryTakeItem(ItemList& list, const ItemPredicate& matches, GameItem& item) {
  const auto index = FindIndex(list, matches);
  item = index ? list[*index] : GameItem::Empty();
  if (!index) return false;

  if (item.MaxStack() > 1 && item.amount > 1) {
    --item.amount;
    // The reduced amount is stored before `item` becomes the single piece: from 5, the list keeps
    // 4 and the caller gets 1.
    list.Set(*index, item);
    item.amount = 1;
  } else {
    list.RemoveAt(*index);
  }
  return true;
}

GameItem TakeEntry(ItemList& list, int index) {
  if (!list.HasIndex(index)) throw std::out_of_range("No item at index " + std::to_string(index));
  GameItem item = list[index];
  list.RemoveAt(index);
  return item;
}

void RemovePortion(ItemList& list, int index, uint8_t amount) {
  GameItem rest = list[index];
  // Tested before the subtraction, which would otherwise wrap below zero. Taking 3 from 10 leaves
  // 7; taking 10 or more removes the entry.
  if (amount >= rest.amount) return list.RemoveAt(index);
  rest.amount -= amount;
  list.Set(index, rest);
}

// The vector is taken by value, so sorting it leaves the caller's order alone.
void RemoveEntries(ItemList& list, std::vector<uint8_t> indexes) {
  // Highest first, so that each removal leaves the other indexes as they were.
  std::ranges::sort(indexes, std::greater{});
  for (const uint8_t index : indexes) list.RemoveAt(index);
}

void RemoveEntries(ItemList& list, const ItemPredicate& matches, int count) {
  for (int index = 0; count > 0 && index < list.Count();) {
    if (matches(list[index])) {
      // The next entry moves into this index, so the index stays; stepping on would skip that
      // entry.
      list.RemoveAt(index);
      --count;
    } else {
      ++index;
    }
  }
}

bool ContainsExt(const ItemList& list, const ItemPredicate& matches) { return FindIndex(list, matches).has_value(); }

}  // namespace morvane
