/*
 * Shows one page of the offers that pass the filter and buys the selected one. Opening, a filter
 * change and the drop-down all lead to TurnTo, which sets the page and asks for the list;
 * ShowListings then filters the listings, rebuilds the page numbers and draws the rows.
 */
#include "client/ui/economy/market_buy_page_ui_controller.h"

#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr int kPageSize = 30;

}  // namespace

MarketBuyPageUIController::MarketBuyPageUIController(const Widget& page, const Widget& window, Player& player,
                                                     MarketFilterUIController& filter)
    : MarketListingsPage(page, window, player, MarketRequest::Kind::ForSale) {
  // The drop-down keeps within its entries, and is silent when that leaves it where it is.
  OnClick("next", [this] { _pages.SetValue(_page + 1); });
  OnClick("previous", [this] { _pages.SetValue(_page - 1); });
  _pages.AddListener([this](int chosen) { TurnTo(chosen); });
  filter.FilterChangedEvent.Connect(*this, &MarketBuyPageUIController::OnFilterChanged);
  _itemInfo.BuyItemEvent.Connect(*this, &MarketBuyPageUIController::Buy);
}

void MarketBuyPageUIController::Open() {
  Show();
  TurnTo(0);
}

void MarketBuyPageUIController::TurnTo(int page) {
  _page = page;
  // The drop-down's listener calls TurnTo, so a set that notifies would enter this method again.
  _pages.SetValueWithoutNotify(page);
  _rows.Rewind();
  FillItemList();
}

void MarketBuyPageUIController::OnFilterChanged(const MarketFilterResult& filter) {
  if (!IsShown()) return;
  // Keeps the address, not a copy, so the result must live as long as this page reads it. Until
  // the first report the pointer is null and no offer is filtered out by it.
  _filter = &filter;
  TurnTo(0);
}

void MarketBuyPageUIController::ShowListings(const std::vector<GameMarketItem>& listings) {
  const auto offered = Where(listings, [this](const GameMarketItem& listing) {
    return listing.HoursLeftToExpire() > 0 && (!_filter || _filter->Passes(listing.GameItem()));
  });
  // Rounds up to whole pages: 65 offers give the numbers 1 to 3, and none give an empty list. The
  // page index starts at 0, so index 2 skips 60 offers and shows the last 5.
  std::vector<std::string> numbers;
  while (numbers.size() * kPageSize < offered.size()) numbers.push_back(std::to_string(numbers.size() + 1));
  _pages.SetOptions(numbers);
  // The list may have become shorter than the page that was asked for.
  _page = _pages.GetValue();
  const int pages = static_cast<int>(numbers.size());
  Find("previous").SetEnabled(_page > 0);
  Find("next").SetEnabled(_page + 1 < pages);
  _pages.SetEnabled(pages > 1);

  _rows.Clear();
  for (const GameMarketItem& listing : offered | std::views::drop(_page * kPageSize) | std::views::take(kPageSize)) {
    Add<MarketBuyItemUIController>(_rows.Add(), listing)
        .SelectedItemEvent.Connect(*this, &MarketBuyPageUIController::OnSelected);
  }
}

void MarketBuyPageUIController::OnSelected(MarketRow& row, const GameMarketItem& listing) {
  SelectRow(row);
  // A copy of the id, so Buy does not depend on the listing passed in here.
  _selectedId = listing.marketItemId;
  _itemInfo.ShowMarketBuyInfo(listing.GameItem(), fmt::format("Cost: {} coins", listing.price));
}

void MarketBuyPageUIController::Buy() {
  _player->CmdBuyMarketItem(_selectedId);
  RefreshAfterCommand();
}

}  // namespace morvane
