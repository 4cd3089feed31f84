// One ItemRow of a list of items. It reports clicks with its index; what that means is for the list to say.
#pragma once

#include "client/ui/items/item_icon_ui_controller.h"
#include "platform/gui/window.h"

namespace morvane {

// Made with `Add<ItemListUISlot>(list.Add())`; it ends with its row.
class ItemListUISlot : public Window {
 public:
  explicit ItemListUISlot(const Widget& row);

  Signal<uint8_t> ShowInventoryItemInfoEvent, ActionClickEvent;

  // Leaves the action button as it is.
  void Set(const GameItem& item, uint8_t index);

  void SetupForInventory(const GameItem& item, uint8_t index) { Fill(item, index, ""); }
  void SetupForMerchant(uint8_t index, const GameItem& item) { Fill(item, index, ""); }
  void SetForEnchanting(const GameItem& item, uint8_t index) { Fill(item, index, "Select"); }
  void SetForEnchantingItemInfo(const GameItem& item, uint8_t index) { Fill(item, index, ""); }
  void SetForTrade(const GameItem& item, uint8_t index) { SetForStorage(item, index, "Select"); }
  void SetOther(const GameItem& item, uint8_t index) { Fill(item, index, ""); }
  void SetRemove(const GameItem& item, uint8_t index) { Fill(item, index, "Remove"); }
  // A quest item cannot change hands, and gets no button.
  void SetForStorage(const GameItem& item, uint8_t index, std::string_view buttonName);

  // A button whose action would change nothing looks so. Filling the row enables it again.
  void SetActionEnabled(bool enabled) const { _actionButton.SetEnabled(enabled); }
  uint8_t Index() const { return _index; }
  // Picks the row out, as the outcome of what was done to its item.
  void SetMarked(bool marked) const { Button(Root()).SetSelected(marked); }

  void SetInfoText(std::string_view text) { _itemInfo.SetText(text); }
  void SetPrice(int32_t coins) { Label(Find("priceTag")).SetText(std::to_string(coins)); }
  void Clear();

 private:
  // An empty `action` hides the button.
  void Fill(const GameItem& item, uint8_t index, std::string_view action);

  ItemIconUIController _icon = Find("icon");
  Label _itemName = Find("name");
  Label _itemInfo = Find("info");
  Button _actionButton = Find("action");
  uint8_t _index = 0;
};

}  // namespace morvane
