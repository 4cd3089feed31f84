// A listing of the player market, and the proceeds of a sold one.
#pragma once

#include <string>

#include "database/documents/character_records.h"
#include "database/documents/entity.h"

namespace morvane {

struct MarketItem : Entity {
  std::string Owner;
  std::uint64_t Price = 0;  // of the whole listing
  std::int32_t ScriptedItemId = 0;
  std::uint8_t Amount = 0;
  std::uint8_t ItemLevel = 0;
  std::uint16_t LifeTime = 0;
  RarityType Rarity;
  StoredOptions EquipmentOptionTypes;
  morvane::AdditionalOption AdditionalOption;
  StoredTime AddDate = kMinimumDate;
  MORVANE_DOCUMENT(MarketItem, Owner, Price, ScriptedItemId, Amount, ItemLevel, LifeTime, Rarity, EquipmentOptionTypes,
                   AdditionalOption, AddDate)
};

// Waits until the seller collects it.
struct MarketSellCoins : Entity {
  ObjectId MarketItemId;
  std::string Owner;
  std::uint64_t Amount = 0;
  MORVANE_DOCUMENT(MarketSellCoins, MarketItemId, Owner, Amount)
};

}  // namespace morvane
