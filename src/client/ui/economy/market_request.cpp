/*
 * Fetches listings from the market's web service and turns the answer into GameMarketItem values.
 * The constructor chooses the path by kind and sends the request; the caller polls IsDone and then
 * reads Listings. Calling Listings earlier is allowed but blocks until the answer is there, since
 * it reads a shared future.
 */
#include "client/ui/economy/market_request.h"

#include "client/client_settings.h"
#include "database/mappers/game_market_item_mapper.h"
#include "platform/core/log.h"
#include "platform/http/http_client.h"
#include "platform/net/network_client.h"
#include "shared/model/collections.h"
#include "shared/network/market_api.h"

namespace morvane {
namespace {

// A record that cannot be mapped throws, and Listings catches it, so one bad record discards the
// whole answer.
std::vector<GameMarketItem> ToListings(const std::vector<MarketItemDto>& records) {
  return Select(records, [](const MarketItemDto& record) {
    GameMarketItem listing = GameMarketItemMapper::Map(record);
    // What the catalogues do not hold fails here, rather than halfway through drawing the page.
    listing.Name();
    listing.GameItem().GetEquipmentOptionTypes();
    return listing;
  });
}

std::vector<GameMarketItem> ToListings(const GetOnSaleItemsResult& result) {
  std::vector<GameMarketItem> listings = ToListings(result.MarketItemDtos);
  // The proceeds of separate sales become one entry: amounts of 100 and 250 give a single one of
  // 350. A sum of zero adds no entry.
  const uint64_t proceeds = Sum(result.MarketSellCoinsDtos, &MarketSellCoinsDto::Amount);
  if (proceeds != 0) listings.push_back(GameMarketItemMapper::MapCoins(proceeds));
  return listings;
}

}  // namespace

std::string MarketApiAddress(World& world) {
  const auto& settings = world.Shared<ClientSettings>();
  if (!settings.apiAddress.empty()) return settings.apiAddress;
  const std::string& host = world.Client().Host();
  // Only an IPv6 address has a colon in it. The brackets keep its colons apart from the one before
  // the port, which is the game's plus one: 7000 gives 7001.
  const bool isIpv6 = host.find(':') != host.npos;
  return fmt::format("{}://{}:{}", settings.tls ? "https" : "http", isIpv6 ? "[" + host + "]" : host,
                     world.Client().Port() + 1);
}

MarketRequest::MarketRequest(World& world, Kind kind, const std::string& nickname) : _kind(kind) {
  const MarketApi::Request request = kind == Kind::ForSale ? MarketApi::kGetItems : MarketApi::kGetOnSaleItems;
  // Without the encoding, an ampersand in a nickname would start another parameter.
  const std::string target = fmt::format("{}?{}={}", request.path, request.parameter, PercentEncode(nickname));
  _response =
      world.Shared<HttpClient>().Send({MarketApiAddress(world), target, world.Shared<ClientSettings>().authorityFile});
}

bool MarketRequest::IsDone() const { return HttpClient::IsDone(_response); }

std::optional<std::vector<GameMarketItem>> MarketRequest::Listings() const {
  const HttpResponse& response = _response.get();
  // Prepared before parsing. Without an answer the body holds the reason; an exception below
  // replaces this text with its own.
  std::string error =
      response.status == HttpStatus::kNoAnswer ? response.body : fmt::format("HTTP {}", response.status);
  try {
    if (response.IsSuccess()) {
      return _kind == Kind::ForSale ? ToListings(MarketApi::ReadItems(response.body))
                                    : ToListings(MarketApi::ReadOnSaleItems(response.body));
    }
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  Log::Info("Received: {}", error);
  return std::nullopt;
}

}  // namespace morvane
