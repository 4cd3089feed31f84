// What the market's pages share: rows of which one may be selected, an item's card, and a loading panel.
#pragma once

#include "client/ui/economy/market_request.h"
#include "client/ui/economy/market_rows.h"
#include "client/ui/items/item_info_ui_controller.h"

namespace morvane {

// A page is open exactly while it is shown.
class MarketPage : public Window {
 public:
  virtual void Open();
  virtual void Close();
  virtual void FillItemList() = 0;

 protected:
  // The card opens over the whole `window`.
  MarketPage(const Widget& page, const Widget& window, Player& player);

  void SelectRow(MarketRow& row);
  void Unselect();
  // Shows the loading panel while the routine runs. An earlier routine is stopped, so its result is never used.
  void Load(Routine routine);

  Handle<Player> _player;
  List _rows = Find("rows");
  ItemInfoUIController& _itemInfo;

 private:
  Routine HideLoadingAfter(Routine routine);

  Widget _loadingPanel = Find("loading");
  Handle<MarketRow> _selectedRow;
};

// A page whose rows come from the web service.
class MarketListingsPage : public MarketPage {
 public:
  void FillItemList() override { Load(Refresh(0)); }

 protected:
  MarketListingsPage(const Widget& page, const Widget& window, Player& player, MarketRequest::Kind kind);

  // The server never answers a success, so the page just looks again a moment later.
  void RefreshAfterCommand();
  virtual void ShowListings(const std::vector<GameMarketItem>& listings) = 0;

 private:
  Routine Refresh(double delay);

  MarketRequest::Kind _kind;
};

}  // namespace morvane
