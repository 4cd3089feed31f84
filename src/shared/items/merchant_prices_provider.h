// What the town's six merchants sell, and for how much.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "shared/model/item_types.h"
#include "shared/model/npc_type.h"
#include "shared/model/rarity_type.h"

namespace morvane {

struct MerchantItem {
  std::string_view name;
  uint8_t level;
  int32_t price;
  int32_t sriptedItemId;
  uint8_t rarity;
  // Enough to find the icon; not always the kinds of the definition.
  uint8_t itemType, weaponType, armorType;

  MerchantItem(std::string_view itemName, uint8_t itemLevel, int32_t coins, RarityType itemRarity, ItemType kind,
               ArmorType piece, WeaponType weaponClass);
};

namespace MerchantPricesProvider {

bool IsMerchant(NpcType npcType);

// Throws std::out_of_range for a town character that is no merchant.
const std::vector<MerchantItem>& GetMerchantItems(NpcType npcType);

// The least that any merchant asks for the item at that level.
std::optional<int32_t> LowestPrice(int32_t scriptedItemId, uint8_t level);

}  // namespace MerchantPricesProvider
}  // namespace morvane
