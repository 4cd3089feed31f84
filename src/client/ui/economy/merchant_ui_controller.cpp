/*
 * Runs a merchant's window, with the goods on one list and the player's inventory on the other. A
 * clicked row opens the item card, and its buy or sell button leads to a command to the server, in
 * some cases after a confirmation. The window does not wait for an answer: Inventory_Callback
 * refills the list and shows the message once the inventory changes. Rows, card and commands refer
 * to items by index, so the panels close when positions shift.
 */
#include "client/ui/economy/merchant_ui_controller.h"

#include "client/ui/ui_utils.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/item_texts.h"
#include "shared/items/merchant_prices_provider.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr double kMessageSeconds = 3;
constexpr Color kSuccessColor{0, 1, 0}, kRefusalColor{1, 0, 0};

// Used for both lists. The index given here comes back with a click and is used to look the item
// up again.
void SetUpRow(ItemListUISlot& row, const GameItem& item, uint8_t index) { row.SetupForMerchant(index, item); }

}  // namespace

MerchantConfirmSellUIPanel::MerchantConfirmSellUIPanel(const Widget& owner) : Window("economy/confirm_sell", owner) {
  OnClick("close", &Window::Hide);
  OnClick("cancel", &Window::Hide);
  OnClick("confirm", &MerchantConfirmSellUIPanel::ConfirmSell);
}

void MerchantConfirmSellUIPanel::Open(uint8_t inventoryItemIndex, const GameItem& item, uint8_t amount) {
  // The command needs the slot and the amount, not the item. The slot stays right because
  // HidePanels closes this panel when inventory positions shift.
  _inventoryItemIndex = inventoryItemIndex;
  _amount = amount;
  Label(Find("itemName")).SetText(UIUtils::WithAmount(item.FullName(), item.amount), GetRarityColor(item.rarity));
  ItemIconUIController(Find("icon")).SetItem(item);
  Show();
}

void MerchantConfirmSellUIPanel::ConfirmSell() {
  // The player is looked up at the click. If there is none, the panel just closes.
  if (Player* player = Player::LocalPlayer(GetWorld())) player->CmdSellItemToMerchant(_inventoryItemIndex, _amount);
  Hide();
}

MerchantUIController::MerchantUIController()
    : BlockingWindow("economy/merchant", BlockSource::Merchant),
      _player(GetPlayer()),
      _message(*this, Find("message"), kMessageSeconds) {
  _player->InventoryChanged().Connect(*this, &MerchantUIController::Inventory_Callback);
  _player->CoinsChangedCallback.Connect(*this, [this](uint64_t coins) { _coins.SetText(std::to_string(coins)); });
  _buyList.Clicked.Connect(*this, &MerchantUIController::ShowBuyInfo);
  _sellList.Clicked.Connect(*this, &MerchantUIController::ShowSellInfo);
  _itemInfo.BuyItemEvent.Connect(*this, &MerchantUIController::BuyItemEvent);
  _itemInfo.SellItemEvent.Connect(*this, &MerchantUIController::SellItemEvent);
}

void MerchantUIController::Open(NpcType npcType) {
  _npcType = npcType;
  Root().Set("figure", std::string(NameOf(npcType)));
  // Needed on each opening, because inventory changes are ignored while the window is hidden.
  FillSellList();
  const auto toItem = [](const MerchantItem& row) { return GameItemMapper::Map(row); };
  const auto& goods = MerchantPricesProvider::GetMerchantItems(npcType);
  // The price is found by row number, which relies on the rows keeping the order of the goods: row
  // 2 shows the price of goods[2].
  _buyList.Fill(Select(goods, toItem), [&](ItemListUISlot& row, const GameItem& item, uint8_t index) {
    SetUpRow(row, item, index);
    row.SetPrice(goods[index].price);
  });
  _buyList.Rewind();
  _coins.SetText(std::to_string(_player->Coins()));
  _message.Hide();
  HidePanels();
  ShowBlocking();
}

void MerchantUIController::CloseAction() {
  _message.Hide();
  HidePanels();
  BlockingWindow::CloseAction();
}

void MerchantUIController::FillSellList() {
  _sellList.Fill(_player->Inventory().Items(), SetUpRow);
  _fill.SetText(UIUtils::Capacity(_player->Inventory().Count(), BaseConstants::InventorySlots));
}

void MerchantUIController::ShowSellInfo(uint8_t index) {
  const GameItem& item = _player->Inventory()[index];
  // The flag is false for selling and true for buying. The index is an inventory slot here, but a
  // position among the merchant's goods in ShowBuyInfo, so the two must not be mixed.
  _itemInfo.ShowMerchantItemInfo(item, false, index, item.GetSellPrice());
}

void MerchantUIController::ShowBuyInfo(uint8_t index) {
  const MerchantItem& row = MerchantPricesProvider::GetMerchantItems(_npcType).at(index);
  _itemInfo.ShowMerchantItemInfo(GameItemMapper::Map(row), true, index, row.price);
}

void MerchantUIController::SellItemEvent(uint8_t index, uint8_t amount) {
  _message.Hide();
  const GameItem& item = _player->Inventory()[index];
  // Both conditions must hold for a sale without a question. If the limit were 100, a Normal item
  // at 99 would be sold at once, while a Normal item at 100, or a rarer one at any price, would
  // open the confirmation.
  if (item.GetSellPrice() < BaseConstants::MinimalItemPriceToConfirmSell && item.RarityType() == RarityType::Normal) {
    _player->CmdSellItemToMerchant(index, amount);
  } else {
    _confirmPanel.Open(index, item, amount);
  }
}

// Only one unit is tested here; the server knows the whole cost and the stacking.
void MerchantUIController::BuyItemEvent(uint8_t index, uint8_t amount) {
  _message.Hide();
  const uint64_t price = MerchantPricesProvider::GetMerchantItems(_npcType).at(index).price;
  // Coins are tested before space, so a player short of both is told about the coins.
  if (_player->Coins() < price) return _message.Show("You don't have enough coins!", kRefusalColor);
  if (!_player->InventoryHaveSlots(1)) return _message.Show("You have no space in your inventory!", kRefusalColor);
  // The index means something only together with the NPC type, since each type is looked up in its
  // own list of goods.
  _player->CmdBuyMerchantItem(index, amount, _npcType);
}

void MerchantUIController::Inventory_Callback(SyncOperation operation, int, const GameItem& oldItem,
                                              const GameItem& newItem) {
  if (!IsShown()) return;
  FillSellList();
  // The card and the confirmation hold an index that may now point to another item.
  if (UIUtils::ShiftsPositions(operation)) HidePanels();
  // A removal is named by the old item and an addition by the new one. Other operations refill the
  // list without a message.
  if (operation == SyncOperation::Remove) {
    _message.Show("You have sell successfully " + oldItem.FullName(), kSuccessColor);
  } else if (operation == SyncOperation::Add) {
    _message.Show("You have bought successfully " + newItem.FullName(), kSuccessColor);
  }
}

// Closes the card together with the confirmation opened from it, so that neither is left with an
// outdated index.
void MerchantUIController::HidePanels() {
  _itemInfo.Close();
  _confirmPanel.Hide();
}

}  // namespace morvane
