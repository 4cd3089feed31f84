/*
 * Converts between game items and their stored rows. Describe fills the fields that inventory
 * rows, equipment slots and listings have in common, and each public function adds what its own
 * row needs. Rebuild goes the other way for rows and slots.
 */
#include "database/mappers/stored_item_mapper.h"

#include "shared/items/game_item_mapper.h"

namespace morvane::StoredItemMapper {
namespace {

template <class Row>
Row Describe(const GameItem& item) {
  Row row;
  row.ScriptedItemId = item.scriptedItemId;
  row.ItemLevel = item.itemLevel;
  row.LifeTime = item.petLife;
  row.Rarity = item.RarityType();
  // An empty array would be read as "no options, so Normal".
  if (item.equipmentOptions.size() > 0) row.EquipmentOptionTypes = item.GetEquipmentOptionTypes();
  row.AdditionalOption = item.GetAdditionalOption();
  return row;
}

// The emptiness test must come first, since an empty row may have no item id to look up.
template <class Row>
GameItem Rebuild(const Row& row, uint8_t amount) {
  if (!row.HoldsItem()) return GameItem::Empty();
  GameItem item = ItemsData::Get(row.ScriptedItemId, row.Rarity).Update(row.ItemLevel);
  item.SetOptions(row.EquipmentOptionTypes);
  item.SetAdditionalOption(row.AdditionalOption);
  item.amount = amount;
  // Describe writes the life time for any item, but only a pet takes it back.
  if (item.IsPet()) item.petLife = row.LifeTime;
  return item;
}

}  // namespace

CharacterInventory ToRow(const GameItem& item) {
  auto row = Describe<CharacterInventory>(item);
  row.Amount = item.amount;
  return row;
}

CharacterEquipment ToSlot(const GameItem& item, CharacterEquipmentType slot) {
  auto row = Describe<CharacterEquipment>(item);
  row.CharacterEquipmentType = slot;
  return row;
}

MarketItem ToListing(const GameItem& item, std::string owner, uint64_t price) {
  auto listing = Describe<MarketItem>(item);
  listing.Owner = std::move(owner);
  listing.Price = price;
  listing.Amount = item.amount;
  // Throws std::logic_error on a thread with neither a world nor a StoredTimeScope.
  listing.AddDate = StoredNow();
  return listing;
}

GameItem ToItem(const CharacterInventory& row) { return Rebuild(row, row.Amount); }

// A slot stores no amount, so an equipped item counts as one.
GameItem ToItem(const CharacterEquipment& slot) { return Rebuild(slot, 1); }

}  // namespace morvane::StoredItemMapper
