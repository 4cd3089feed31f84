// One listing as the market's web service tells it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/text.h"
#include "platform/store/stored_time.h"

namespace morvane {

struct MarketItemDto {
  std::string Id;
  std::string Owner;
  uint64_t Price = 0;
  int32_t ScriptedItemId = 0;
  uint8_t Amount = 0;
  uint8_t ItemLevel = 0;
  uint16_t LifeTime = 0;
  uint8_t Rarity = 0;
  Array<uint8_t> EquipmentOptionTypes;
  uint8_t AdditionalOption = 0;
  StoredTime AddDate{};
};

}  // namespace morvane
