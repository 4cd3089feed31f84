// The action bar: five skills, the potion and the ether, the weapon-set switch and the automatic attack.
#pragma once

#include "client/ui/base_ui_controller.h"
#include "client/ui/skills/skills_menu_ui_controller.h"

namespace morvane {

// Each action does nothing while the player is dead or the interaction lock is held.
class SkillsUIController : public BaseUIController {
 public:
  explicit SkillsUIController(const Widget& bar);

  void UseSkill(uint8_t index);
  void UsePotionAction();
  void UseEhterAction();
  void SwitchSetAction();
  void AutoAttackaction();

 private:
  void Update() override;
  void ReadKeys();
  void UpdateButtons(const Player& player);
  void UpdatePotions(const Player& player);

  SkillsMenuUIController _skills{Root(), [this](uint8_t slot) { UseSkill(slot); }};
  ActionSlot _potion = Find("potion");
  ActionSlot _ether = Find("ether");
  Button _switchSetButton = Find("switchSet");
  Label _switchSetCooldown = Find("switchSetCooldown");
  Label _autoAttack = Find("autoAttack");
  // The UsableItemType in each slot; 0 for none.
  uint8_t _potionType = 0, _etherType = 0;
};

}  // namespace morvane
