/*
 * Gives the market's pages a single selected row, an item card and loads that run behind a loading
 * panel. Open shows the page and calls FillItemList, which the derived page answers by passing a
 * routine to Load. For pages fed by the web service that routine is Refresh, which sends a
 * request, polls it each frame and hands the listings to ShowListings.
 */
#include "client/ui/economy/market_page.h"

#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr double kSecondsForACommand = 0.2;

}  // namespace

MarketPage::MarketPage(const Widget& page, const Widget& window, Player& player)
    : Window(page), _player(player), _itemInfo(Add<ItemInfoUIController>(window)) {
  _itemInfo.CloseItemInfoEvent.Connect(*this, &MarketPage::Unselect);
}

void MarketPage::Open() {
  Show();
  _rows.Rewind();
  FillItemList();
}

void MarketPage::Close() {
  Unselect();
  Hide();
}

void MarketPage::SelectRow(MarketRow& row) {
  // The old row is cleared before the new one is lit, so clicking the selected row again leaves it
  // lit.
  if (_selectedRow) _selectedRow->Select(false);
  _selectedRow = row;
  row.Select(true);
}

void MarketPage::Unselect() {
  if (_selectedRow) _selectedRow->Select(false);
  _selectedRow = nullptr;
  _itemInfo.Close();
}

void MarketPage::Load(Routine routine) {
  // A load stopped here never reaches its own Hide; the new one takes over hiding the panel.
  StopAllRoutines();
  _loadingPanel.Show();
  StartRoutine(HideLoadingAfter(std::move(routine)));
}

Routine MarketPage::HideLoadingAfter(Routine routine) {
  // One change of the filter asks for several loads at once, of which only the last gets past this wait.
  co_await EndOfFrame();
  // The player may be gone after the wait. The load is then dropped, but the panel is still
  // hidden.
  if (_player) co_await routine;
  _loadingPanel.Hide();
}

MarketListingsPage::MarketListingsPage(const Widget& page, const Widget& window, Player& player,
                                       MarketRequest::Kind kind)
    : MarketPage(page, window, player), _kind(kind) {}

void MarketListingsPage::RefreshAfterCommand() {
  Unselect();
  Load(Refresh(kSecondsForACommand));
}

Routine MarketListingsPage::Refresh(double delay) {
  // Copied before the wait, so that the player is not needed after it.
  const std::string nickname = _player->Nickname();
  co_await Seconds(delay);
  const MarketRequest request(GetWorld(), _kind, nickname);
  while (!request.IsDone()) co_await NextFrame();
  // A failed request leaves the rows as they were, while an empty list is still passed on.
  if (const auto listings = request.Listings()) ShowListings(*listings);
}

}  // namespace morvane
