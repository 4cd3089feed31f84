#include "shared/items/orbs.h"

#include "shared/items/item_constants.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

bool IsOrbOfChance(const GameItem& item) { return item.Name() == ItemConstants::Name::OrbOfChance; }

}  // namespace

bool CanItemBeEnchanted(const GameItem& item) {
  return item.IsWeapon() || item.ItemType() == ItemType::Armor || item.ItemType() == ItemType::Jewelery;
}

std::optional<int> FindOrb(const ItemList& inventory, std::string_view name) {
  for (int index = 0; index < inventory.Count(); ++index) {
    if (inventory[index].Name() == name && inventory[index].amount != 0) return index;
  }
  return std::nullopt;
}

bool HoldsOrbsOfChance(const ItemList& inventory, int count) {
  return count >= 0 && count <= Count(inventory, IsOrbOfChance);
}

void RemoveOrbsOfChance(ItemList& inventory, int count) {
  for (int index = 0; count > 0 && index < inventory.Count();) {
    if (IsOrbOfChance(inventory[index])) {
      inventory.RemoveAt(index);
      --count;
    } else {
      ++index;
    }
  }
}

}  // namespace morvane
