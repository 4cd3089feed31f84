// A merchant's goods beside the player's own. Deals are made on the item's card.
#pragma once

#include "client/ui/blocking_window.h"
#include "client/ui/economy/item_rows.h"
#include "client/ui/items/item_info_ui_controller.h"
#include "client/ui/timed_message.h"
#include "shared/model/npc_type.h"

namespace morvane {

// Asks before something valuable is sold.
class MerchantConfirmSellUIPanel : public Window {
 public:
  explicit MerchantConfirmSellUIPanel(const Widget& owner);

  void Open(uint8_t inventoryItemIndex, const GameItem& item, uint8_t amount);

 private:
  void ConfirmSell();

  // ConfirmSell takes no arguments, so the position and amount the player was asked about have to
  // be kept between Open and the answer. Both are uint8_t, which caps an amount at 255.
  uint8_t _inventoryItemIndex = 0, _amount = 0;
};

class MerchantUIController : public BlockingWindow {
 public:
  MerchantUIController();

  void Open(NpcType npcType);
  void CloseAction() override;

 private:
  void FillSellList();
  void ShowSellInfo(uint8_t index);
  void ShowBuyInfo(uint8_t index);
  void SellItemEvent(uint8_t index, uint8_t amount);
  void BuyItemEvent(uint8_t index, uint8_t amount);
  // Carries both the old and the new item along with the position, which is the form of a list
  // change and not of a plain redraw signal.
  void Inventory_Callback(SyncOperation operation, int index, const GameItem& oldItem, const GameItem& newItem);
  void HidePanels();

  Handle<Player> _player;
  NpcType _npcType{};
  // These members are initialized in the order they are declared and after the BlockingWindow
  // base, so Find already has a window to search when they run.
  ItemRows& _buyList = Add<ItemRows>(Find("buyList"));
  ItemRows& _sellList = Add<ItemRows>(Find("sellList"));
  Label _coins = Find("coins"), _fill = Find("capacity");
  ItemInfoUIController& _itemInfo = Add<ItemInfoUIController>(Root());
  MerchantConfirmSellUIPanel& _confirmPanel = Add<MerchantConfirmSellUIPanel>(Root());
  TimedMessage _message;
};

}  // namespace morvane
