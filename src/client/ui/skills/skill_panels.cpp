/*
 * Runs the panels through one path: each Open fills in its own content and ends in OpenFor, which
 * stores the player and the set and shows the panel. The information panel passes both on to the
 * assign panel, whose Assigned signal then closes the information panel too. A panel closes as
 * soon as its command is sent, without waiting for an outcome.
 */
#include "client/ui/skills/skill_panels.h"

#include "client/ui/skills/skill_display.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"
#include "shared/skills/damage_skill_model.h"
#include "shared/skills/skill_validator.h"
#include "shared/skills/skills_data.h"

namespace morvane {

SkillPanel::SkillPanel(const Widget& overlay) : Window(overlay) {
  OnClick("close", &Window::Hide);
  overlay.On("dismissed", [this] { Hide(); });
}

// The player and the set are stored before Show, so whatever runs once the panel is visible finds
// those of this opening.
void SkillPanel::OpenFor(Player& player, EquipmentSet set) {
  _player = player;
  _set = set;
  Show();
}

void AssignUIController::Open(Player& player, uint8_t skillDataType, EquipmentSet equipmentSet) {
  _skillDataType = skillDataType;
  OpenFor(player, equipmentSet);
}

void AssignUIController::Update() {
  if (_player) _bar.UpdateSetSkills(*_player, _set);
}

void AssignUIController::Assign(uint8_t slot) {
  if (!_player || !SkillValidator::CanEquip(*_player, _skillDataType, slot, _set)) return;
  _player->CmdAssignSkill(_skillDataType, slot, _set);
  Hide();
  // Reached only after a command was sent, so closing the assign panel without a choice leaves the
  // information panel open.
  Assigned.Emit();
}

SkillInfoUIController::SkillInfoUIController(const Widget& overlay, AssignUIController& assignPanel)
    : SkillPanel(overlay), _assignPanel(assignPanel) {
  OnClick("assign", &SkillInfoUIController::ShowAssignPanel);
  assignPanel.Assigned.Connect(*this, [this] { Hide(); });
}

void SkillInfoUIController::ShowAssignPanel() {
  if (_player) _assignPanel->Open(*_player, _skillDataType, _set);
}

void SkillInfoUIController::Open(Player& player, uint8_t skillDataType, EquipmentSet equipmentSet) {
  // Nothing is stored or drawn until the skill is found among the player's own, so a failed lookup
  // leaves the panel as it was.
  const GameSkill* skill = player.Skills().Find(skillDataType);
  if (!skill) return;
  const SkillModel& model = SkillsData::Instance().Get(skillDataType);
  _skillDataType = skillDataType;
  DrawSkillHeader(Root(), model);
  DrawSkillLevel(Root(), skill->level, model.SkillInfo(skill->level, player));

  // A passive skill or one that is cooling down gets neither the button nor the requirement text.
  // With nextUse at 100, a NetworkTime of 98 is too early and 100 is enough.
  const bool isAssignable = !model.IsPassive() && player.NetworkTime() >= skill->nextUse;
  // A model of WeaponType::None fits whatever weapon the set holds. For other skills the classes
  // must be equal, and a mismatch shows the requirement in place of the button.
  const bool fitsWeapon = model.WeaponType() == WeaponType::None ||
                          model.WeaponType() == player.GetEquipmentSetWeapon(equipmentSet).WeaponType();
  _assignButton.SetActive(isAssignable && fitsWeapon);
  _requirementText.Write(model.WeaponTypeReqToString());
  _requirementText.SetActive(isAssignable && !fitsWeapon);

  if (const auto* damaging = model.As<DamageSkillModel>()) {
    _averageDamage.SetText(std::to_string(RoundFloorToInt(damaging->CalculateAverageDamage(player, *skill))));
  } else {
    _averageDamage.Hide();
  }
  OpenFor(player, equipmentSet);
}

SkillUnassignUIController::SkillUnassignUIController(const Widget& overlay) : SkillPanel(overlay) {
  OnClick("yes", &SkillUnassignUIController::YesOnClick);
  OnClick("no", &Window::Hide);
}

void SkillUnassignUIController::Open(uint8_t slot, Player& player, EquipmentSet set) {
  // An empty slot comes back as skill 0, so that id must stay without a model for the question not
  // to open.
  const SkillModel* skill = SkillsData::Instance().Find(SkillInSlot(player, set, slot));
  if (!skill || !SkillValidator::CanUnEquip(player, slot, set)) return;
  // Stored only after the checks, so a refused request does not change which slot an open question
  // is about.
  _slot = slot;
  DrawSkillEntry(Root(), *skill);
  OpenFor(player, set);
}

void SkillUnassignUIController::YesOnClick() {
  if (_player) _player->CmdUnasignSkill(_slot, _set);
  Hide();
}

}  // namespace morvane
