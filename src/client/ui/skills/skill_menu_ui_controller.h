// The skills page: for each weapon set the skills that fit it and its five slots, and below them every learned skill.
#pragma once

#include "client/ui/base_ui_controller.h"
#include "client/ui/skills/skill_panels.h"

namespace morvane {

class SkillMenuUIController : public BaseUIController {
 public:
  explicit SkillMenuUIController(const Widget& page);

 private:
  struct SetView {
    EquipmentSet set;
    Widget widget;
    SkillBar bar;
  };

  void SetupPlayer(Player& player) override;
  void Update() override;
  void AddSet(EquipmentSet set, std::string_view name);
  void ListSkillsOfSet(const Player& player, const SetView& view);
  void ListAllSkills(const Player& player);
  void ShowInfoOnClick(const Button& entry, uint8_t skill, EquipmentSet set);

  SkillInfoUIController& _skillInfoPanel;
  SkillUnassignUIController& _unassignPanel;
  std::vector<SetView> _sets;
  // Every cast changes the skills, so the lists are rebuilt only once the page is looked at.
  bool _listsOutdated = true;
};

}  // namespace morvane
