// The player's own listings and the coins that sales have earned, to be taken back or collected.
#pragma once

#include "client/ui/economy/market_page.h"

namespace morvane {

class MarketOnSalePageUIController : public MarketListingsPage {
 public:
  MarketOnSalePageUIController(const Widget& page, const Widget& window, Player& player);

 private:
  void ShowListings(const std::vector<GameMarketItem>& listings) override;
  void OnSelected(MarketRow& row, const GameMarketItem& listing);
  void RemoveFromMarket(const GameMarketItem& listing);
};

}  // namespace morvane
