/*
 * Shows the player's own listings and earned coins, and takes the chosen entry back by a command
 * to the server. Loaded listings arrive in ShowListings, a clicked row goes through OnSelected to
 * the item card, and the card's button leads to RemoveFromMarket. Once a command is sent, the page
 * loads again to show the outcome.
 */
#include "client/ui/economy/market_on_sale_page_ui_controller.h"

#include "client/ui/hud/character_ui_controller.h"
#include "shared/items/inventory.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {

MarketOnSalePageUIController::MarketOnSalePageUIController(const Widget& page, const Widget& window, Player& player)
    : MarketListingsPage(page, window, player, MarketRequest::Kind::OnSale) {
  _itemInfo.RemoveFromMarketEvent.Connect(*this, &MarketOnSalePageUIController::RemoveFromMarket);
}

// The coins have no date, and so come first.
void MarketOnSalePageUIController::ShowListings(const std::vector<GameMarketItem>& listings) {
  _rows.Clear();
  for (const GameMarketItem& listing : OrderBy(listings, &GameMarketItem::createDateTics)) {
    Add<MarketOnSaleItemUIController>(_rows.Add(), listing)
        .SelectedOnSellItemEvent.Connect(*this, &MarketOnSalePageUIController::OnSelected);
  }
}

void MarketOnSalePageUIController::OnSelected(MarketRow& row, const GameMarketItem& listing) {
  SelectRow(row);
  _itemInfo.ShowOnSaleItemInfo(listing);
}

void MarketOnSalePageUIController::RemoveFromMarket(const GameMarketItem& listing) {
  // Coins take no room in the inventory, so space is tested for items only.
  if (listing.isCoins) {
    _player->CmdTakeMarketSellsCoins();
  } else if (CanAddItem(_player->Inventory(), listing.GameItem())) {
    _player->CmdReturnMarketItem(listing.marketItemId);
  } else {
    // Leaves before the refresh: no command was sent, so the selection and the card stay for
    // another try.
    return CharacterUIController::Of(GetWorld())->ShowErrorMessage("There is no space in inventory");
  }
  RefreshAfterCommand();
}

}  // namespace morvane
