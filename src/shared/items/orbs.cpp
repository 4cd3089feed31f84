/*
 * Answers questions about enchanting from an item's kind and from a walk over the inventory's
 * entries, without changing either.
 */
#include "shared/items/orbs.h"

#include "shared/items/item_constants.h"
#include "shared/model/collections.h"

namespace morvane {

bool IsOrbOfChance(const GameItem& item) { return item.Name() == ItemConstants::Name::OrbOfChance; }

bool CanItemBeEnchanted(const GameItem& item) {
  return item.IsWeapon() || item.ItemType() == ItemType::Armor || item.ItemType() == ItemType::Jewelery;
}

std::optional<int> FindOrb(const ItemList& inventory, std::string_view name) {
  for (int index = 0; index < inventory.Count(); ++index) {
    // An entry with amount 0 is passed over, so the index always points at something to take.
    if (inventory[index].Name() == name && inventory[index].amount != 0) return index;
  }
  return std::nullopt;
}

bool HoldsOrbsOfChance(const ItemList& inventory, int count) {
  return count >= 0 && count <= Count(inventory, IsOrbOfChance);
}

}  // namespace morvane
