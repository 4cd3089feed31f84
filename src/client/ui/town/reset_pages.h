// The two pages of the reset window, with their prices. The server works every price out again.
#pragma once

#include "platform/gui/window.h"
#include "shared/model/item_types.h"
#include "shared/model/player_enums.h"

namespace morvane {

class ResetStatsUIController : public Window {
 public:
  explicit ResetStatsUIController(Widget root);

 private:
  void Update() override;
  void ResetPointAction(Stat stat, ResetAmount amount);

  struct AmountButton {
    Stat stat;
    ResetAmount amount;
    Button button;
  };

  Label _coins = Find("coins"), _price = Find("price");
  std::vector<std::pair<Stat, Label>> _values;
  std::vector<AmountButton> _amounts;
};

class ResetProfessionUIController : public Window {
 public:
  explicit ResetProfessionUIController(Widget root);

 private:
  void Update() override;
  void ResetProfession(WeaponType weapon);

  struct Card {
    WeaponType weapon;
    Label price;
    Button reset;
  };

  std::vector<Card> _cards;
};

}  // namespace morvane
