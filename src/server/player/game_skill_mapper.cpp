#include "server/player/game_skill_mapper.h"

#include <algorithm>

#include "shared/skills/skills_data.h"

namespace morvane {

GameSkill GameSkillMapper::Map(const CharacterSkill& row, double now) {
  const SkillModel& model = SkillsData::Instance().Get(row.CharacterSkillType.Id);
  const float left = model.DoNotLoadCooldown() ? 0 : row.NextUse.value_or(0);
  return {.level = static_cast<uint16_t>(row.Level),
          .characterSkillType = row.CharacterSkillType.Id,
          .weaponType = model.WeaponType().Id,
          .nextUse = left > 0 ? static_cast<float>(now + left) : 0};
}

CharacterSkill GameSkillMapper::ToRow(uint8_t skillId, const GameSkill& skill, double now) {
  return {CharacterSkillType::FromId(skillId), skill.level, static_cast<float>(std::max(skill.nextUse - now, 0.0))};
}

}  // namespace morvane
