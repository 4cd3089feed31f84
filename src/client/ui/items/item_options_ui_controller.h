// The part of an item's card that lists its equipment options and its additional option.
#pragma once

#include "platform/gui/controls.h"
#include "shared/items/game_item.h"

namespace morvane {

class ItemOptionsUIController : public Widget {
 public:
  ItemOptionsUIController(const Widget& view) : Widget(view) {}

  void ClearView() const;
  void SetWeaponOptions(const GameItem& item) const;
  void SetArmorOptions(const GameItem& item) const;
  void SetNecklaceOptions(const GameItem& item) const;
  void SetRingOptions(const GameItem& item) const;

 private:
  enum class Group { WeaponAndNecklace, ArmorAndRing };

  // Clears the view first. False when the item has no option of the group.
  bool ShowLines(const GameItem& item, Group group) const;
  void ShowAdditionalOption(const GameItem& item) const;
  Widget Line(uint8_t optionId) const { return Find("option" + std::to_string(optionId)); }

  Label _additionalOption = Find("additionalOption");
};

}  // namespace morvane
