// The rows of the market's three pages.
#pragma once

#include "client/ui/items/item_icon_ui_controller.h"
#include "platform/gui/window.h"
#include "shared/items/game_market_item.h"

namespace morvane {

// Lets a page light or clear a row without knowing which kind it is. The rows below write their
// content in their constructors, so a changed listing is shown by making a new row.
class MarketRow : public Window {
 public:
  void Select(bool isSelected) { Button(Root()).SetSelected(isSelected); }

 protected:
  explicit MarketRow(const Widget& row) : Window(row) {}

  void SetItem(const GameItem& item, std::string_view name, bool coins = false) const;
  void SetCell(std::string_view cell, std::string_view text) const { Label(Find(cell)).Write(text); }
};

class MarketBuyItemUIController : public MarketRow {
 public:
  MarketBuyItemUIController(const Widget& row, const GameMarketItem& listing);

  // The row passes itself along, so that the page can select it.
  Signal<MarketRow&, const GameMarketItem&> SelectedItemEvent;
};

class MarketSellItemUIController : public MarketRow {
 public:
  MarketSellItemUIController(const Widget& row, uint8_t slot, const GameItem& item);

  // The slot is a position in the inventory, counted from zero, and is what the server command
  // takes.
  Signal<MarketRow&, uint8_t /*slot*/, const GameItem&> SelectedSellItemEvent;
};

class MarketOnSaleItemUIController : public MarketRow {
 public:
  MarketOnSaleItemUIController(const Widget& row, const GameMarketItem& listing);

  Signal<MarketRow&, const GameMarketItem&> SelectedOnSellItemEvent;
};

}  // namespace morvane
