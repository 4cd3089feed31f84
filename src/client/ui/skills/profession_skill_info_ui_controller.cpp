/*
 * Previews a skill as if the pending points were already spent. ShowInfo notes the skill's level
 * and the profession's points, LevelUp and Cancel change only the local count through
 * SetUsedPoints, which redraws, and Accept sends the whole count in one command.
 */
#include "client/ui/skills/profession_skill_info_ui_controller.h"

#include "client/ui/skills/skill_display.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {

ProfessionSkillInfoUIController::ProfessionSkillInfoUIController(const Widget& panel) : Window(panel) {
  OnClick("levelUp", &ProfessionSkillInfoUIController::LevelUp);
  OnClick("cancel", &ProfessionSkillInfoUIController::Cancel);
  OnClick("accept", &ProfessionSkillInfoUIController::Accept);
}

void ProfessionSkillInfoUIController::ShowInfo(int skillLevel, uint8_t skillType, Player& player, uint8_t weaponType) {
  _player = player;
  _skillLevel = skillLevel;
  _skillType = skillType;
  _weaponType = weaponType;
  _jobPoints = ProfessionOf(player, weaponType).points;
  // Has to follow the assignments above, because it redraws from them at once. It also drops
  // points left pending by an earlier opening.
  SetUsedPoints(0);
  Show();
}

void ProfessionSkillInfoUIController::Accept() {
  // With nothing pending the button reads "Back" and merely closes the window.
  if (_player && _usedPoints > 0) _player->CmdLevelUpSkill(_skillType, _usedPoints, _weaponType);
  Hide();
}

void ProfessionSkillInfoUIController::SetUsedPoints(int points) {
  _usedPoints = static_cast<uint8_t>(points);
  _cancelBtn.SetActive(points > 0);
  _acceptBtn.SetText(points > 0 ? "Accept" : "Back");
  // A skill of level 3 with two points pending is drawn as level 5, with level 6 as the next.
  if (_player) Info(_skillLevel + points, *_player);
}

void ProfessionSkillInfoUIController::Info(int level, const Player& player) {
  const SkillModel& skill = SkillsData::Instance().Get(_skillType);
  DrawSkillHeader(Root(), skill);
  _currentLvl.SetActive(level > 0);
  if (level > 0) DrawSkillLevel(_currentLvl, level, skill.SkillInfo(level, player));
  _nextLvl.SetActive(level < BaseConstants::SkillMaxLevel);
  // At level 0 there is no current level to compare with, so the plain information of level 1 is
  // shown instead.
  DrawSkillLevel(_nextLvl, level + 1, level > 0 ? skill.NextLevelInfo(level + 1, player) : skill.SkillInfo(1, player));
  // LevelUp adds its point without a check of its own, so this condition is what keeps the pending
  // count within the points held at opening.
  _levelUpBtn.SetActive(_usedPoints < _jobPoints && level < BaseConstants::SkillMaxLevel &&
                        skill.GetLevelRequirement(level) < ProfessionOf(player, _weaponType).level);
}

}  // namespace morvane
