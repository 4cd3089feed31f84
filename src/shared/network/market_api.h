// The two requests of the market's web service, and the JSON of their answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/items/market_item_dto.h"

namespace morvane {

// The proceeds of one sale.
struct MarketSellCoinsDto {
  std::string Id;
  std::string MarketItemId;
  std::string Owner;
  uint64_t Amount = 0;
};

struct GetOnSaleItemsResult {
  std::vector<MarketItemDto> MarketItemDtos;
  std::vector<MarketSellCoinsDto> MarketSellCoinsDtos;
};

namespace MarketApi {

// A GET whose one parameter is a nickname.
struct Request {
  const char* path;
  const char* parameter;
};

// Everyone else's listings.
inline constexpr Request kGetItems{"/api/market/get-items", "ignoreNickname"};
// One owner's listings and proceeds.
inline constexpr Request kGetOnSaleItems{"/api/market/get-on-sale-items", "owner"};

std::string ToJson(const std::vector<MarketItemDto>& listings);
std::string ToJson(const GetOnSaleItemsResult& result);

// The service may be another program, so keys match in any case, and unknown or missing ones do no harm.
// Both throw for a text that is not the expected JSON.
std::vector<MarketItemDto> ReadItems(std::string_view json);
GetOnSaleItemsResult ReadOnSaleItems(std::string_view json);

}  // namespace MarketApi
}  // namespace morvane
