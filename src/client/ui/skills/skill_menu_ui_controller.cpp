/*
 * Keeps the skill lists and the two bars in step with the player and opens the panels for what is
 * clicked. Change signals only mark the lists as outdated, and Update rebuilds them, while the
 * bars are refreshed at each Update. A click on a skill leads to its information and from there to
 * the assign panel; a click on a slot leads to the unassign panel.
 */
#include "client/ui/skills/skill_menu_ui_controller.h"

#include "client/ui/skills/skill_display.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {

SkillMenuUIController::SkillMenuUIController(const Widget& page)
    : MenuPage(page),
      _skillInfoPanel(Add<SkillInfoUIController>(Find("skillInfo"), Add<AssignUIController>(Find("assignPanel")))),
      _unassignPanel(Add<SkillUnassignUIController>(Find("unassignPanel"))) {
  AddSet(EquipmentSet::One, "setOne");
  AddSet(EquipmentSet::Two, "setTwo");
  // The list of all skills belongs to neither set, so its skills open for set one: the fit is
  // judged by that set's weapon, and an assignment goes to that set.
  OpenInfoOn(_allSkills.ShowSkillInfoEvent, EquipmentSet::One);
}

void SkillMenuUIController::AddSet(EquipmentSet set, std::string_view name) {
  const Widget widget = Find(name);
  // The callback holds its own copy of the set, since the bar reports only a slot number, which
  // both bars use.
  _sets.push_back({set, widget, {widget, [this, set](uint8_t slot) { ShowUnassignPanelAction(slot, set); }}});
}

void SkillMenuUIController::ShowUnassignPanelAction(uint8_t skillSlot, EquipmentSet set) {
  if (GetPlayer()) _unassignPanel.Open(skillSlot, *GetPlayer(), set);
}

void SkillMenuUIController::SetupPlayer(Player& player) {
  // Raises the flag and does no drawing, so ten changes between two updates cost one rebuild.
  const auto outdate = [this] { _listsOutdated = true; };
  player.SkillsChanged().Connect(*this, outdate);
  player.EquipmentChanged().Connect(*this, outdate);
}

void SkillMenuUIController::Update() {
  BaseUIController::Update();
  const Player* player = GetPlayer();
  if (!player) return;
  // The flag is cleared before the rebuild starts, so a change signalled during it would still
  // lead to another one.
  if (std::exchange(_listsOutdated, false)) UpdateUI(*player);
  for (const SetView& view : _sets) view.bar.UpdateSetSkills(*player, view.set);
}

void SkillMenuUIController::UpdateUI(const Player& player) {
  for (const SetView& view : _sets) UpdateView(player, view);
  _allSkills.UpdateView(player);
}

void SkillMenuUIController::UpdateView(const Player& player, const SetView& view) {
  const WeaponType weaponType = player.GetEquipmentSetWeapon(view.set).WeaponType();
  Label(view.widget.Find("weaponName")).Write(weaponType.Name);
  Image(view.widget.Find("classPicture")).SetSprite(ClassPicture(weaponType));

  const List list = view.widget.Find("skills");
  // The rows are built anew each time, so without this every rebuild would add the same skills
  // again.
  list.Clear();
  for (const auto& [id, skill] : player.Skills()) {
    const SkillModel* model = SkillsData::Instance().Find(id);
    // Leaves out ids without a model, passive skills, entries still at level 0 and skills of
    // another class than the set's weapon.
    if (!model || model->IsPassive() || skill.level == 0 || skill.weaponType != weaponType.Id) continue;
    const Button entry = list.Add();
    DrawSkillEntry(entry, *model);
    OpenInfoOn(Add<SkillSlotUIController>(entry, id).ShowSkillInfoEvent, view.set);
  }
}

void SkillMenuUIController::OpenInfoOn(Signal<uint8_t>& chosen, EquipmentSet set) {
  chosen.Connect(*this, [this, set](uint8_t skill) {
    if (GetPlayer()) _skillInfoPanel.Open(*GetPlayer(), skill, set);
  });
}

}  // namespace morvane
