// The skills page: for each weapon set the skills that fit it and its five slots, and below them every learned skill.
#pragma once

#include "client/ui/menu/menu_page.h"
#include "client/ui/skills/skill_panels.h"
#include "client/ui/skills/skills_list_ui_controller.h"

namespace morvane {

class SkillMenuUIController : public MenuPage {
 public:
  explicit SkillMenuUIController(const Widget& page);

 private:
  struct SetView {
    EquipmentSet set;
    Widget widget;
    SkillsMenuUIController bar;
  };

  void SetupPlayer(Player& player) override;
  void Update() override;
  void AddSet(EquipmentSet set, std::string_view name);
  void ShowUnassignPanelAction(uint8_t skillSlot, EquipmentSet set);
  void UpdateUI(const Player& player);
  void UpdateView(const Player& player, const SetView& view);
  void OpenInfoOn(Signal<uint8_t>& chosen, EquipmentSet set);

  SkillInfoUIController& _skillInfoPanel;
  SkillUnassignUIController& _unassignPanel;
  SkillsListUIController& _allSkills = Add<SkillsListUIController>(Find("allSkills"));
  std::vector<SetView> _sets;
  // Every cast changes the skills, so the lists are rebuilt only once the page is looked at.
  bool _listsOutdated = true;
};

}  // namespace morvane
