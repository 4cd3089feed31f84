// Draws an item on an ItemIcon. Like a widget handle it is a value: `ItemIconUIController icon = Find("icon");`.
#pragma once

#include "platform/gui/controls.h"
#include "shared/items/game_item.h"

namespace morvane {

class ItemIconUIController : public Widget {
 public:
  ItemIconUIController(const Widget& icon);

  // With `coins` the picture is that of coins, whatever the item.
  void SetItem(const GameItem& item, bool coins = false) const;
  void RemoveIcon() const { _itemImage.SetSprite(""); }
  void SetItemImageColor(const Color& color) const { _itemImage.SetColor(color); }

 private:
  Image _itemImage;
  Widget _background;
  Image _frameAnimation;
};

}  // namespace morvane
