// One request to the market's web service, under way in the background.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/http_response.h"
#include "shared/items/game_market_item.h"

namespace morvane {

class World;

// The setting, or else the port after the game's on the server that is played on.
std::string MarketApiAddress(World& world);

class MarketRequest {
 public:
  enum class Kind {
    ForSale,  // everyone else's listings
    OnSale,   // the player's own, and one entry for all the proceeds if there are any
  };

  MarketRequest(World& world, Kind kind, const std::string& nickname);

  bool IsDone() const;
  // In the order received. A failed request or an unreadable answer is logged, and gives none.
  std::optional<std::vector<GameMarketItem>> Listings() const;

 private:
  Kind _kind;
  std::shared_future<HttpResponse> _response;
};

}  // namespace morvane
