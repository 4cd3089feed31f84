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

  Label _coins = Find("coins"), _price = Find("price");
  std::vector<std::pair<Stat, Label>> _values;
};

class ResetProfessionUIController : public Window {
 public:
  explicit ResetProfessionUIController(Widget root);

 private:
  void Update() override;
  void ResetProfession(WeaponType weapon);

  std::vector<std::pair<WeaponType, Label>> _prices;
};

}  // namespace morvane
