// The skill tree of any weapon class, laid out from the catalogue: one tier for each level at which skills open.
#pragma once

#include <map>

#include "client/ui/base_ui_controller.h"
#include "shared/model/item_types.h"

namespace morvane {

class SkillModel;

class SkillTreeUIController : public BaseUIController {
 public:
  explicit SkillTreeUIController(const Widget& tree);

  // The skill that was clicked, and the class of the tree.
  Signal<uint8_t, WeaponType> SkillChosen;

  void Open(WeaponType weaponType);

 private:
  void Update() override;
  void OnDisable() override { Hide(); }
  void AddSkill(const List& tier, const SkillModel& skill);

  List _tierList = Find("tiers");
  Label _remainingPoints = Find("remainingPoints");
  WeaponType _weaponType;
  // By the profession level that they need, and by skill.
  std::map<int, Widget> _tiers;
  std::map<uint8_t, Label> _levelTexts;
};

}  // namespace morvane
