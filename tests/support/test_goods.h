// Short ways to write down and compare what a player owns.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "shared/items/inventory.h"
#include "shared/model/collections.h"
#include "support/test_server.h"

namespace morvane {

// Each entry as "Short Sword +2" or "Potion x5".
inline std::vector<std::string> Listed(const ItemList& items) {
  return Select(items, [](const GameItem& item) {
    return item.amount == 1 ? item.FullName() : fmt::format("{} x{}", item.FullName(), item.amount);
  });
}

// `first`, and then swords until the inventory holds `entries`.
inline std::vector<GameItem> FilledUp(std::vector<GameItem> first = {},
                                      size_t entries = BaseConstants::InventorySlots) {
  first.resize(entries, TestItem("Short Sword"));
  return first;
}

// With as many options as the rarity asks for.
inline GameItem WithRarity(GameItem item, RarityType rarity) {
  item.SetOptions(TakeCustom(EquipmentOptionType::WeaponOptions(), rarity.Id));
  item.MapScriptedItem();
  return item;
}

}  // namespace morvane
