// Turns an item into the row that stores it, and a row back into the item.
#pragma once

#include <string>

#include "database/documents/character_records.h"
#include "database/documents/market.h"
#include "shared/items/game_item.h"

namespace morvane::StoredItemMapper {

// A row of an inventory or of an account's storage.
CharacterInventory ToRow(const GameItem& item);
CharacterEquipment ToSlot(const GameItem& item, CharacterEquipmentType slot);
// A listing of the whole of `item`, dated now and not stored yet.
MarketItem ToListing(const GameItem& item, std::string owner, uint64_t price);

// The empty item for a row that holds none. Throws for an item that the catalogue does not hold.
GameItem ToItem(const CharacterInventory& row);
GameItem ToItem(const CharacterEquipment& slot);

}  // namespace morvane::StoredItemMapper
