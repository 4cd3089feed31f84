// The loaders that build the catalogue's definitions; everything else asks ScriptedItemsData.
#pragma once

#include <memory>
#include <vector>

#include "shared/items/item.h"
#include "shared/items/item_identifiers.h"

namespace morvane::ItemDefinitions {

using List = std::vector<std::unique_ptr<Item>>;

List GetMiscItems();
List GetEnchantingItems();
List GetPotions();
List GetJewelery();
List GetWeapons();
List GetArmors();
List GetPets();
List GetWings();
List GetQuestItems();

// Adds a definition with what all kinds have in common; the caller fills in the rest.
template <class Kind>
Kind& Append(List& list, std::string_view name, ItemType type, std::optional<RarityType> rarity, int minDropLevel = 0,
             int maxDropLevel = 0) {
  auto item = std::make_unique<Kind>();
  item->Id = ItemIdentifiers::Of(name);
  item->Name = name;
  item->ItemType = type;
  item->Rarity = rarity;
  item->MinDropLevel = minDropLevel;
  item->MaxDropLevel = maxDropLevel;
  return static_cast<Kind&>(*list.emplace_back(std::move(item)));
}

}  // namespace morvane::ItemDefinitions
