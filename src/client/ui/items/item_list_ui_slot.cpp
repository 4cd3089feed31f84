/*
 * Writes one item into a row and turns clicks on the row or its button into signals carrying the
 * index from the last filling. Set writes the icon and texts, and Fill adds the state of the
 * button on top of it.
 */
#include "client/ui/items/item_list_ui_slot.h"

#include "shared/items/item_texts.h"

namespace morvane {

ItemListUISlot::ItemListUISlot(const Widget& row) : Window(row) {
  Button(row).AddListener([this] { ShowInventoryItemInfoEvent.Emit(_index); });
  _actionButton.AddListener([this] { ActionClickEvent.Emit(_index); });
}

void ItemListUISlot::Set(const GameItem& item, uint8_t index) {
  _index = index;
  _icon.SetItem(item);
  _icon.Show();
  _itemName.SetText(item.FullName(), GetRarityColor(item.rarity));
  _itemInfo.Write(GetInfo(item));
}

void ItemListUISlot::SetForStorage(const GameItem& item, uint8_t index, std::string_view buttonName) {
  Fill(item, index, item.IsQuestItem() ? "" : buttonName);
}

void ItemListUISlot::Clear() {
  _itemName.Write("");
  _itemInfo.Write("");
  _icon.RemoveIcon();
  _icon.Hide();
  _actionButton.Hide();
}

void ItemListUISlot::Fill(const GameItem& item, uint8_t index, std::string_view action) {
  Set(item, index);
  _actionButton.SetText(action);
  _actionButton.SetActive(!action.empty());
  // The row may have been filled before and its button disabled since through SetActionEnabled.
  _actionButton.SetEnabled(true);
}

}  // namespace morvane
