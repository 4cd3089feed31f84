// Everything that other players offer, filtered and split into pages.
#pragma once

#include "client/ui/economy/market_filter_ui_controller.h"
#include "client/ui/economy/market_page.h"

namespace morvane {

class MarketBuyPageUIController : public MarketListingsPage {
 public:
  MarketBuyPageUIController(const Widget& page, const Widget& window, Player& player, MarketFilterUIController& filter);

  void Open() override;

 private:
  void ShowListings(const std::vector<GameMarketItem>& listings) override;
  void TurnTo(int page);
  void OnFilterChanged(const MarketFilterResult& filter);
  void OnSelected(MarketRow& row, const GameMarketItem& listing);
  void Buy();

  Dropdown _pages = Find("pages");
  int _page = 0;
  // The filter's own, once it has reported it.
  const MarketFilterResult* _filter = nullptr;
  std::string _selectedId;
};

}  // namespace morvane
