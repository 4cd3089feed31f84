/*
 * Builds the game's market listing from either source by one path: a stored document is first
 * turned into the web service's record, and only that record is mapped field by field. Proceeds
 * from sales take a separate route and become a row of their own kind.
 */
#include "database/mappers/game_market_item_mapper.h"

#include "shared/model/collections.h"

namespace morvane::GameMarketItemMapper {

GameMarketItem Map(const MarketItem& stored) { return Map(ToDto(stored)); }

GameMarketItem Map(const MarketItemDto& record) {
  GameMarketItem listing;
  listing.marketItemId = record.Id;
  listing.owner = record.Owner;
  listing.price = record.Price;
  listing.scriptedItemId = record.ScriptedItemId;
  listing.itemLevel = record.ItemLevel;
  listing.rarityId = record.Rarity;
  listing.amount = record.Amount;
  listing.equipmentOptions = record.EquipmentOptionTypes;
  listing.additionalOption = record.AdditionalOption;
  listing.petLife = record.LifeTime;
  listing.createDateTics = GameMarketItem::ToTicks(record.AddDate);
  return listing;
}

// Only the price and the coin mark are set; the other fields keep their defaults, so the row names
// no item or owner.
GameMarketItem MapCoins(uint64_t coins) {
  GameMarketItem row;
  row.price = coins;
  row.isCoins = true;
  return row;
}

MarketItemDto ToDto(const MarketItem& stored) {
  Array<uint8_t> options;
  // The record has no way to say "absent", so missing options become an empty array.
  if (stored.EquipmentOptionTypes) options = Select(*stored.EquipmentOptionTypes, &EquipmentOptionType::Id);
  return {.Id = stored.Id.ToString(),
          .Owner = stored.Owner,
          .Price = stored.Price,
          .ScriptedItemId = stored.ScriptedItemId,
          .Amount = stored.Amount,
          .ItemLevel = stored.ItemLevel,
          .LifeTime = stored.LifeTime,
          .Rarity = stored.Rarity.Id,
          .EquipmentOptionTypes = options,
          .AdditionalOption = stored.AdditionalOption.Id,
          .AddDate = stored.AddDate};
}

}  // namespace morvane::GameMarketItemMapper
