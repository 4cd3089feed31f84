// What the market's filter lets through.
#pragma once

#include <optional>
#include <vector>

#include "shared/items/game_item.h"

namespace morvane {

// An absent value, an empty list and a catalogue's None each let anything through.
struct MarketFilterResult {
  std::optional<morvane::RarityType> RarityType;
  std::vector<ItemType> ItemTypes;
  // These count only when ItemTypes does.
  morvane::WeaponType WeaponType;
  morvane::ArmorType ArmorType;
  morvane::ArmorSubType ArmorSubType;
  morvane::JeweleryType JeweleryType;
  std::vector<EquipmentOptionType> EquipmentOptionTypes;  // all of them
  std::vector<AdditionalOption> AdditionalOptions;        // one of them

  bool Passes(const GameItem& item) const;
};

}  // namespace morvane
