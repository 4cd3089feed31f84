/*
 * Fills a row for each of the market's three pages and reports clicks on it. The base writes the
 * icon, the name and the cells, and a derived constructor does the rest. It also copies the
 * listing or item into the button's listener, so a click passes on what the row was drawn from.
 */
#include "client/ui/economy/market_rows.h"

#include "client/ui/ui_utils.h"
#include "shared/items/item_texts.h"

namespace morvane {

void MarketRow::SetItem(const GameItem& item, std::string_view name, bool coins) const {
  ItemIconUIController(Find("icon")).SetItem(item, coins);
  Label(Find("name")).SetText(name, GetRarityColor(item.rarity));
}

MarketBuyItemUIController::MarketBuyItemUIController(const Widget& row, const GameMarketItem& listing)
    : MarketRow(row) {
  SetItem(listing.GameItem(), UIUtils::WithAmount(listing.Name(), listing.amount));
  SetCell("category", listing.Category());
  SetCell("price", std::to_string(listing.price));
  SetCell("seller", listing.owner);
  Button(row).AddListener([this, listing] { SelectedItemEvent.Emit(*this, listing); });
}

MarketSellItemUIController::MarketSellItemUIController(const Widget& row, uint8_t slot, const GameItem& item)
    : MarketRow(row) {
  SetItem(item, item.FullName());
  Label(Find("rarity")).SetText(item.RarityType().Name, GetRarityColor(item.rarity));
  SetCell("amount", std::to_string(item.amount));
  // The slot is the item's place when the row was made. It holds only until positions shift, and
  // the page then builds new rows.
  Button(row).AddListener([this, slot, item] { SelectedSellItemEvent.Emit(*this, slot, item); });
}

MarketOnSaleItemUIController::MarketOnSaleItemUIController(const Widget& row, const GameMarketItem& listing)
    : MarketRow(row) {
  if (listing.isCoins) {
    SetItem(listing.GameItem(), "Coins", true);
    // For coins the sum is held in price, yet it is shown in the amount cell. The cells for time
    // left and price are not written.
    SetCell("amount", std::to_string(listing.price));
  } else {
    const int hoursLeft = listing.HoursLeftToExpire();
    SetItem(listing.GameItem(), listing.Name());
    SetCell("timeLeft", hoursLeft > 0 ? std::to_string(hoursLeft) : "Expired");
    SetCell("amount", std::to_string(listing.amount));
    SetCell("price", std::to_string(listing.price));
  }
  // The listener needs its own copy, because the listings passed to the page are gone once its
  // refresh has ended.
  Button(row).AddListener([this, listing] { SelectedOnSellItemEvent.Emit(*this, listing); });
}

}  // namespace morvane
