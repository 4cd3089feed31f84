// The panel beside the market's buy and sell pages: a category, its sub-filters, and a rarity.
#pragma once

#include "client/ui/economy/market_filter_result.h"
#include "platform/gui/window.h"

namespace morvane {

enum class CategoryType { None, Weapon, Armor, Jewelery, Usable, Orb, Misc };

class MarketFilterUIController : public Window {
 public:
  static constexpr Color kActiveColor = Color::FromBytes(0, 181, 0);
  static constexpr Color kInactiveColor = Color::FromBytes(46, 46, 46);

  explicit MarketFilterUIController(const Widget& panel);

  // Always the same object, which lasts as long as the panel. One click may raise it several times.
  Signal<const MarketFilterResult&> FilterChangedEvent;

  void SetupDefaultCategory() { BaseCategorySelect(CategoryType::Weapon); }
  // What is chosen now: the object that the event passes.
  const MarketFilterResult& Result() const { return _result; }

 private:
  void BaseCategorySelect(CategoryType category);
  // Choosing what is chosen already goes back to any.
  void WeaponSelect(WeaponType value) { Choose(_result.WeaponType, value); }
  void SelectArmorType(ArmorType value) { Choose(_result.ArmorType, value); }
  void SelectJewelery(JeweleryType value) { Choose(_result.JeweleryType, value); }
  void SelectArmorSubtype(ArmorSubType value);
  void OptionSelected(bool isOn, EquipmentOptionType option);
  void AdditionSelected(bool isOn, AdditionalOption addition);
  void RarityChangeAction(int entry);

  template <class Catalogue>
  void Choose(Catalogue& chosen, Catalogue value) {
    chosen = chosen == value ? Catalogue::None : value;
    Announce();
  }
  // Draws the buttons and panels as the result stands, and raises the event.
  void Announce();
  void Draw() const;

  MarketFilterResult _result;
  CategoryType _category = CategoryType::None;
};

}  // namespace morvane
