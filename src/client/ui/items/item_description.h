// The describing half of an item's card: name, kind, values, options and requirements.
#pragma once

#include "client/ui/items/item_icon_ui_controller.h"
#include "client/ui/items/item_options_ui_controller.h"

namespace morvane {

class Player;

class ItemDescription {
 public:
  static constexpr Color kDefaultColor = Color::FromBytes(140, 140, 140);
  static constexpr Color kMissedColor{1, 0, 0, 1};

  explicit ItemDescription(const Widget& card) : _card(card) {}

  // Requirements that `judged` misses are red; it may be none.
  void Draw(const GameItem& item, const Player* judged) const;
  void DrawCoins(uint64_t coins) const;

 private:
  void Clear() const;
  void DrawGear(const GameItem& item, const Player* judged) const;
  void DrawScaling(WeaponType type) const;
  void DrawLevel(int32_t level, const Player* judged) const;
  void ShowValue(std::string_view line, std::string_view text) const;
  void ShowRequirement(std::string_view line, int32_t required, bool missed) const;

  Widget _card;
  ItemIconUIController _icon = _card.Find("icon");
  Label _itemName = _card.Find("itemName");
  Label _rarity = _card.Find("rarity");
  Label _additionalInfo = _card.Find("description");
  Widget _values = _card.Find("values");
  Widget _requirements = _card.Find("requirements");
  ItemOptionsUIController _options = _card.Find("options");
};

// Cloth and shields that ask for intelligence take wisdom in its place.
bool TakesIntelligenceOrWisdom(const GameItem& item);

}  // namespace morvane
