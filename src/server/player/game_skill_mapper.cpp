/*
 * Converts between the seconds left of a cooldown, as stored, and the network time at which the
 * skill is ready, as played.
 */
#include "server/player/game_skill_mapper.h"

#include <algorithm>

#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

float GetNextUse(const CharacterSkill& row, const SkillModel& model, double now) {
  const float left = model.DoNotLoadCooldown() ? 0 : row.NextUse.value_or(0);
  // With 7.5 seconds left at time 100 the skill is ready at 107.5, and ToRow at 103 gives 4.5
  // back. Zero stands for a skill that is ready.
  return left > 0 ? static_cast<float>(now + left) : 0;
}

}  // namespace

GameSkill GameSkillMapper::Map(const CharacterSkill& row, double now) {
  const SkillModel& model = SkillsData::Instance().Get(row.CharacterSkillType.Id);
  return {.level = static_cast<uint16_t>(row.Level),
          .characterSkillType = row.CharacterSkillType.Id,
          .weaponType = model.WeaponType().Id,
          .nextUse = GetNextUse(row, model, now)};
}

CharacterSkill GameSkillMapper::ToRow(uint8_t skillId, const GameSkill& skill, double now) {
  // A cooldown that has run out would come out negative, so it is stored as 0.
  return {CharacterSkillType::FromId(skillId), skill.level, static_cast<float>(std::max(skill.nextUse - now, 0.0))};
}

}  // namespace morvane
