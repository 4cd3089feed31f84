// The half of the inventory page that shows what is worn, with the button that switches weapon sets.
#pragma once

#include "client/ui/base_ui_controller.h"
#include "client/ui/menu/equipment_slots.h"

namespace morvane {

class EquipmentUIController : public BaseUIController {
 public:
  explicit EquipmentUIController(const Widget& worn);

  EquipmentSlots& Slots() const { return _slots; }
  void ChangeWeaponSetOnClick();

 private:
  void SetupPlayer(Player& player) override;
  void Update() override;

  EquipmentSlots& _slots = Add<EquipmentSlots>(Find("equipment"));
  Button _changeSetButton = Find("changeSet");
};

}  // namespace morvane
