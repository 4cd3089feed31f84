// Makes fresh items: one piece, no options, a pet at its full life, the record attached.
#pragma once

#include "shared/items/game_item.h"

namespace morvane {

struct Item;
struct MerchantItem;

namespace GameItemMapper {

GameItem Map(const Item& definition, uint8_t itemLevel = 0);
GameItem Map(const MerchantItem& merchantItem);

// The Normal variant of the named item, or its only one.
GameItem MapByName(std::string_view name, uint8_t itemLevel = 0);

}  // namespace GameItemMapper

// The starting point of an item that is rebuilt from a stored row.
namespace ItemsData {

// A fresh item that carries the requested rarity whatever its definition's is. Throws for an unknown item.
GameItem Get(std::optional<int32_t> scriptedItemId, std::optional<RarityType> rarity);

}  // namespace ItemsData
}  // namespace morvane
