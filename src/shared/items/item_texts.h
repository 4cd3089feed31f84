// The texts, colour and icon with which an item is shown.
#pragma once

#include <string>
#include <string_view>

#include "shared/items/game_item.h"

namespace morvane {

// The one-line summary under an item's name.
std::string GetInfo(const GameItem& item);
std::string_view GetDescription(const GameItem& item);
std::string GetAdditionalOptionDescription(const GameItem& item);

// White for a byte that is no rarity.
constexpr Color GetRarityColor(uint8_t rarityId) {
  return RarityType::Find(rarityId).value_or(RarityType::Normal).GetRarityColor();
}

// Gives the resource path of an item's icon.
namespace ItemIconProvider {

std::string Get(const GameItem& item);
std::string Get(std::string_view name, uint8_t itemType, uint8_t weaponType, uint8_t armorType);

}  // namespace ItemIconProvider
}  // namespace morvane
