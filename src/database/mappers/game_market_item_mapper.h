// Makes the listing value that the game uses out of a stored listing or the web service's record of one.
#pragma once

#include "database/documents/market.h"
#include "shared/items/game_market_item.h"
#include "shared/items/market_item_dto.h"

namespace morvane::GameMarketItemMapper {

GameMarketItem Map(const MarketItem& stored);
GameMarketItem Map(const MarketItemDto& record);
// The row that shows a seller the proceeds waiting for them.
GameMarketItem MapCoins(uint64_t coins);

MarketItemDto ToDto(const MarketItem& stored);

}  // namespace morvane::GameMarketItemMapper
