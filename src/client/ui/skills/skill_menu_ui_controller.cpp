#include "client/ui/skills/skill_menu_ui_controller.h"

#include "client/ui/skills/skill_display.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {

SkillMenuUIController::SkillMenuUIController(const Widget& page)
    : BaseUIController(page),
      _skillInfoPanel(Add<SkillInfoUIController>(Find("skillInfo"), Add<AssignUIController>(Find("assignPanel")))),
      _unassignPanel(Add<SkillUnassignUIController>(Find("unassignPanel"))) {
  AddSet(EquipmentSet::One, "setOne");
  AddSet(EquipmentSet::Two, "setTwo");
}

void SkillMenuUIController::AddSet(EquipmentSet set, std::string_view name) {
  const auto askToRemove = [this, set](uint8_t slot) {
    if (GetPlayer()) _unassignPanel.Open(slot, *GetPlayer(), set);
  };
  const Widget widget = Find(name);
  _sets.push_back({set, widget, SkillBar(widget, askToRemove)});
}

void SkillMenuUIController::SetupPlayer(Player& player) {
  const auto outdate = [this] { _listsOutdated = true; };
  player.Skills().Callback.Connect(*this, outdate);
  player.Equipment().Callback.Connect(*this, outdate);
}

void SkillMenuUIController::Update() {
  BaseUIController::Update();
  const Player* player = GetPlayer();
  if (!player) return;
  if (std::exchange(_listsOutdated, false)) {
    for (const SetView& view : _sets) ListSkillsOfSet(*player, view);
    ListAllSkills(*player);
  }
  for (const SetView& view : _sets) view.bar.Draw(*player, view.set);
}

void SkillMenuUIController::ListSkillsOfSet(const Player& player, const SetView& view) {
  const WeaponType weaponType = player.GetEquipmentSetWeapon(view.set).WeaponType();
  Label(view.widget.Find("weaponName")).Write(weaponType.Name);
  Image(view.widget.Find("classPicture")).SetSprite(ClassPicture(weaponType));

  const List list = view.widget.Find("skills");
  list.Clear();
  for (const auto& [id, skill] : player._skills) {
    const SkillModel* model = SkillsData::Instance().Find(id);
    if (!model || model->IsPassive() || skill.level == 0 || skill.weaponType != weaponType.Id) continue;
    const Button entry = list.Add();
    DrawSkillEntry(entry, *model);
    ShowInfoOnClick(entry, id, view.set);
  }
}

void SkillMenuUIController::ListAllSkills(const Player& player) {
  const List list = Find("allSkills");
  list.Clear();
  for (const auto& [id, skill] : player._skills) {
    const SkillModel* model = SkillsData::Instance().Find(id);
    if (!model || skill.level == 0) continue;
    const Button entry = list.Add();
    entry.SetSprite(SkillIconPath(*model));
    ShowInfoOnClick(entry, id, EquipmentSet::One);
  }
}

void SkillMenuUIController::ShowInfoOnClick(const Button& entry, uint8_t skill, EquipmentSet set) {
  entry.AddListener([this, skill, set] {
    if (GetPlayer()) _skillInfoPanel.Open(*GetPlayer(), skill, set);
  });
}

}  // namespace morvane
