/*
 * Makes items from definitions, merchant entries or names, all of them by way of the first Map(),
 * which fills the fields and attaches the record.
 */
#include "shared/items/game_item_mapper.h"

#include "shared/items/merchant_prices_provider.h"
#include "shared/items/scripted_items_data.h"

namespace morvane {

GameItem GameItemMapper::Map(const Item& definition, uint8_t itemLevel) {
  GameItem item;
  item.scriptedItemId = definition.Id;
  item.rarity = definition.Rarity.value_or(RarityType::Normal).Id;
  item.itemLevel = itemLevel;
  item.amount = 1;
  if (const auto* pet = definition.As<PetEquipmentItem>()) item.petLife = pet->LifeTime;
  // The lookup reads the item's own fields, so the identifier and rarity must be set by now.
  item.MapScriptedItem();
  return item;
}

GameItem GameItemMapper::Map(const MerchantItem& merchantItem) {
  return ItemsData::Get(merchantItem.sriptedItemId, RarityType::FromId(merchantItem.rarity)).Update(merchantItem.level);
}

GameItem GameItemMapper::MapByName(std::string_view name, uint8_t itemLevel) {
  return Map(ScriptedItemsData::Instance().GetByName(name), itemLevel);
}

GameItem ItemsData::Get(std::optional<int32_t> scriptedItemId, std::optional<RarityType> rarity) {
  const uint8_t rarityId = rarity.value_or(RarityType::Normal).Id;
  auto item = GameItemMapper::Map(ScriptedItemsData::Instance().Get(scriptedItemId.value_or(0), rarityId));
  // The catalogue may answer with a definition of another rarity, which Map() has just copied. The
  // attached record stays the one found for that definition.
  item.rarity = rarityId;
  return item;
}

}  // namespace morvane
