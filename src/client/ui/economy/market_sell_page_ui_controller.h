// The player's inventory, from which an item is put on sale.
#pragma once

#include "client/ui/economy/market_filter_ui_controller.h"
#include "client/ui/economy/market_page.h"
#include "platform/net/synced.h"

namespace morvane {

// Asks for the amount and the price.
class MarketSellItemDetailsUIController : public Window {
 public:
  explicit MarketSellItemDetailsUIController(const Widget& owner);

  Signal<uint8_t /*slot*/, uint64_t /*price*/, uint8_t /*amount*/> PutOnsaleEvent;

  void Open(uint8_t slot, const GameItem& item);

 private:
  void ValidatePrice(const std::string& text);
  void ValidateAmount(const std::string& text);
  void PutOnSale();

  TextField _amount = Find("amount"), _price = Find("price");
  uint8_t _slot = 0;
  GameItem _item;
};

class MarketSellPageUIController : public MarketPage {
 public:
  MarketSellPageUIController(const Widget& page, const Widget& window, Player& player,
                             MarketFilterUIController& filter);

  void Close() override;
  void FillItemList() override { Load(Fill()); }

 private:
  Routine Fill();
  void OnInventoryChanged(SyncOperation operation, int, const GameItem&, const GameItem&);
  void OnSelected(MarketRow& row, uint8_t slot, const GameItem& item);

  MarketSellItemDetailsUIController& _details;
  // The filter's own, once it has reported it while this page was open.
  const MarketFilterResult* _filter = nullptr;
};

}  // namespace morvane
