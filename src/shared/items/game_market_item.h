// One listing of the player market, as the server's registry and the client's market window hold it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/text.h"
#include "platform/store/stored_time.h"
#include "shared/items/game_item.h"

namespace morvane {

struct GameMarketItem {
  std::string marketItemId;  // empty in the coins row
  std::string owner;
  uint64_t price = 0;  // in the coins row, the proceeds that wait for the seller
  int32_t scriptedItemId = 0;
  uint8_t itemLevel = 0;
  uint8_t rarityId = 0;
  uint8_t amount = 0;
  Array<uint8_t> equipmentOptions;
  uint8_t additionalOption = 0;
  uint16_t petLife = 0;
  int64_t createDateTics = 0;  // units of 100 nanoseconds since the start of year 1, UTC
  bool isCoins = false;

  static int64_t ToTicks(StoredTime date);
  StoredTime CreateDate() const;
  // By the current world's clock, to the nearest hour; 0 or less means expired.
  int32_t HoursLeftToExpire() const;

  // Built on the first read. Throws for an item that the catalogue does not hold, as do those below.
  const morvane::GameItem& GameItem() const;
  std::string Name() const { return GameItem().FullName(); }
  std::string Category() const;
  morvane::ItemType ItemType() const { return GameItem().ItemType(); }
  morvane::WeaponType WeaponType() const { return GameItem().WeaponType(); }
  morvane::ArmorType ArmorType() const { return GameItem().ArmorType(); }
  morvane::ArmorSubType ArmorSubType() const { return GameItem().ArmorSubType(); }
  morvane::JeweleryType JeweleryType() const { return GameItem().JeweleryType(); }

 private:
  mutable std::optional<morvane::GameItem> _gameItem;
};

namespace GameItemMapper {

GameItem Map(const GameMarketItem& listing);

}  // namespace GameItemMapper
}  // namespace morvane
