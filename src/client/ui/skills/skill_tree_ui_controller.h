// The skill tree of any weapon class, laid out from the catalogue: one tier for each level at which skills open.
#pragma once

#include <map>

#include "client/ui/base_ui_controller.h"
#include "shared/model/item_types.h"

namespace morvane {

class ProfessionSkillInfoUIController;
class SkillModel;

// The head of a tree: which profession is shown, its unspent points, and the way back.
class ProfessionDetailsUIController : public BaseUIController {
 public:
  void Close() { Hide(); }

 protected:
  explicit ProfessionDetailsUIController(const Widget& window);

  void View(WeaponType jobType);
  void UpdateUi(const Player& player) const;

  WeaponType _viewJobType;

 private:
  void OnDisable() override { Close(); }

  Label _remainingPoints = Find("remainingPoints");
};

class SkillTreeUIController : public ProfessionDetailsUIController {
 public:
  SkillTreeUIController(const Widget& tree, ProfessionSkillInfoUIController& skillInfo);

  void Open(WeaponType weaponType);

 private:
  void Update() override;
  void AddSkill(const List& tier, const SkillModel& skill);
  void ShowSkillInfo(uint8_t skill) const;

  ProfessionSkillInfoUIController& _skillInfo;
  List _tierList = Find("tiers");
  // By the profession level that they need, and by skill.
  std::map<int, Widget> _tiers;
  std::map<uint8_t, Label> _levelTexts;
};

}  // namespace morvane
