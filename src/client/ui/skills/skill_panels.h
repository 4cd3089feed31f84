// The three panels that open over the skills page: a skill's information, the choice of a slot, and its emptying.
#pragma once

#include "client/ui/skills/skills_menu_ui_controller.h"
#include "platform/gui/window.h"
#include "shared/model/player_enums.h"

namespace morvane {

// A PageOverlay about one weapon set of the player. It closes by a click beside it, and with its page.
class SkillPanel : public Window {
 protected:
  explicit SkillPanel(const Widget& overlay);

  void OpenFor(Player& player, EquipmentSet set);

  Handle<Player> _player;
  EquipmentSet _set = EquipmentSet::One;

 private:
  void OnDisable() override { Hide(); }
};

class AssignUIController : public SkillPanel {
 public:
  explicit AssignUIController(const Widget& overlay) : SkillPanel(overlay) {}

  Signal<> Assigned;

  void Open(Player& player, uint8_t skillDataType, EquipmentSet equipmentSet);
  // Stays open when the skill may not go there.
  void Assign(uint8_t slot);

 private:
  void Update() override;

  SkillsMenuUIController _bar{Root(), [this](uint8_t slot) { Assign(slot); }};
  uint8_t _skillDataType = 0;
};

class SkillInfoUIController : public SkillPanel {
 public:
  SkillInfoUIController(const Widget& overlay, AssignUIController& assignPanel);

  void Open(Player& player, uint8_t skillDataType, EquipmentSet equipmentSet);

 private:
  void ShowAssignPanel();

  Handle<AssignUIController> _assignPanel;
  Label _averageDamage = Find("averageDamage");
  Label _requirementText = Find("requirement");
  Button _assignButton = Find("assign");
  uint8_t _skillDataType = 0;
};

class SkillUnassignUIController : public SkillPanel {
 public:
  explicit SkillUnassignUIController(const Widget& overlay);

  // Shows nothing for a slot that is empty or cooling down.
  void Open(uint8_t slot, Player& player, EquipmentSet set);
  void YesOnClick();

 private:
  uint8_t _slot = 0;
};

}  // namespace morvane
