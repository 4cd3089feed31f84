/*
 * Lists the inventory items that pass the filter and puts a chosen one on sale. A clicked row
 * opens the item card, the card opens the details window, and the confirmed price and amount go to
 * the server. What links these steps is the slot number, so the card and the details are closed
 * when positions in the inventory shift.
 */
#include "client/ui/economy/market_sell_page_ui_controller.h"

#include "client/ui/ui_utils.h"
#include "platform/core/parse_number.h"
#include "shared/items/item_texts.h"
#include "shared/player/player.h"

namespace morvane {

MarketSellItemDetailsUIController::MarketSellItemDetailsUIController(const Widget& owner)
    : Window("economy/sell_details", owner) {
  OnClick("close", &Window::Hide);
  OnClick("putOnSale", &MarketSellItemDetailsUIController::PutOnSale);
  _price.AddListener([this](const std::string& text) { ValidatePrice(text); });
  _amount.AddListener([this](const std::string& text) { ValidateAmount(text); });
}

void MarketSellItemDetailsUIController::Open(uint8_t slot, const GameItem& item) {
  _slot = slot;
  // Kept as a copy, so that ValidateAmount knows the size of the stack.
  _item = item;
  _amount.SetTextWithoutNotify("1");
  _price.SetTextWithoutNotify("1");
  Label(Find("itemName")).SetText(item.Name(), GetRarityColor(item.rarity));
  Label(Find("rarity")).SetText(item.RarityType().Name, GetRarityColor(item.rarity));
  ItemIconUIController(Find("icon")).SetItem(item);
  Show();
}

void MarketSellItemDetailsUIController::ValidatePrice(const std::string& text) {
  // A blank field is left alone, so that the player can empty it before typing another number.
  if (IsBlank(text)) return;
  const auto price = ParseNumber<int32_t>(text);
  // Zero or less becomes 1, and what does not parse as an int32_t becomes the largest one:
  // 3000000000 turns into 2147483647.
  if (!price || *price <= 0) _price.SetText(std::to_string(price ? 1 : INT32_MAX));
}

void MarketSellItemDetailsUIController::ValidateAmount(const std::string& text) {
  if (IsBlank(text)) return;
  // Text that does not parse counts as zero and becomes 1. With a stack of 20, an entry of 25
  // becomes 20 and an entry of 0 becomes 1.
  const uint8_t amount = ParseNumber<uint8_t>(text).value_or(0);
  if (amount == 0 || amount > _item.amount) _amount.SetTextWithoutNotify(std::to_string(amount ? _item.amount : 1));
}

void MarketSellItemDetailsUIController::PutOnSale() {
  const auto price = ParseNumber<uint64_t>(_price.Text());
  const auto amount = ParseNumber<uint8_t>(_amount.Text());
  // If either number is missing, nothing is sent and the window stays open.
  if (!price || !amount) return;
  PutOnsaleEvent.Emit(_slot, *price, *amount);
  Hide();
}

MarketSellPageUIController::MarketSellPageUIController(const Widget& page, const Widget& window, Player& player,
                                                       MarketFilterUIController& filter)
    : MarketPage(page, window, player), _details(Add<MarketSellItemDetailsUIController>(window)) {
  // The page lists what the lit chips say from the start, also when they were chosen on another page.
  _filter = &filter.Result();
  player.InventoryChanged().Connect(*this, &MarketSellPageUIController::OnInventoryChanged);
  // Events are ignored while the page is hidden. Nothing is lost by that: _filter points to the
  // panel's live result, and Open fills the list anew.
  filter.FilterChangedEvent.Connect(*this, [this](const MarketFilterResult& result) {
    if (!IsShown()) return;
    _filter = &result;
    FillItemList();
  });
  // The card's amount is ignored, since the details window asks for it.
  _itemInfo.SellItemEvent.Connect(*this,
                                  [this](uint8_t slot, uint8_t) { _details.Open(slot, _player->Inventory()[slot]); });
  // No refill is asked for here; OnInventoryChanged does it when the inventory changes.
  _details.PutOnsaleEvent.Connect(*this, [this](uint8_t slot, uint64_t price, uint8_t amount) {
    Unselect();
    _player->CmdAddItemToMarket(slot, price, amount);
  });
}

void MarketSellPageUIController::Close() {
  // The details window belongs to the whole market window and not to this page, so it has to be
  // hidden separately.
  _details.Hide();
  MarketPage::Close();
}

Routine MarketSellPageUIController::Fill() {
  _rows.Clear();
  for (uint8_t slot = 0; const GameItem& item : _player->Inventory()) {
    if (!_filter || _filter->Passes(item)) {
      Add<MarketSellItemUIController>(_rows.Add(), slot, item)
          .SelectedSellItemEvent.Connect(*this, &MarketSellPageUIController::OnSelected);
    }
    // Counts items that the filter holds back as well. If the second of three is held back, the
    // rows carry slots 0 and 2.
    ++slot;
  }
  // Makes this a coroutine although it waits for nothing, so that it can go through Load, where
  // several filter events in one frame end in a single fill.
  co_return;
}

void MarketSellPageUIController::OnInventoryChanged(SyncOperation operation, int, const GameItem&, const GameItem&) {
  if (!IsShown()) return;
  // A card or details window left open would act on the wrong item: if slot 1 is removed and the
  // rest move up, the item chosen at slot 3 is now at slot 2.
  if (UIUtils::ShiftsPositions(operation)) {
    Unselect();
    _details.Hide();
  }
  FillItemList();
}

void MarketSellPageUIController::OnSelected(MarketRow& row, uint8_t slot, const GameItem& item) {
  SelectRow(row);
  _itemInfo.ShowMarketSellInfo(slot, item);
}

}  // namespace morvane
