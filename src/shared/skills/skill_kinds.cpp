/*
 * Works out the numbers of buffs, heals and passives and puts them into effects and tooltips.
 * Grant and the tooltip helpers call the same calculations, so a buff's text shows what its caster
 * would give. Passive values feed back into the other kinds through the player, as with
 * EmpowerBuffs and HealStrengthener.
 */
#include "shared/skills/skill_kinds.h"

#include "platform/core/random.h"
#include "shared/model/numbers.h"
#include "shared/skills/cast.h"
#include "shared/skills/tooltip.h"

namespace morvane {

// The passive is a percentage and the result a share: 25 gives 0.25, which lifts a plain value of
// 40 to 50.
float BuffSkillModel::Empowerment(const Player& player) {
  return player.PassiveValue(CharacterSkillType::EmpowerBuffs) / 100;
}

int32_t BuffSkillModel::CalculateBuffValue(const Player& player, int level) const {
  return RoundFloorToInt(PlainValue(level) * (1 + Empowerment(player)));
}

int32_t BuffSkillModel::CalculateDuration(int level, const Player& player) const {
  // The two percentages are added before they are applied: 10 and 20 turn 10 seconds into 13, not
  // 13.2.
  const float percent = player.BonusBuffDuration() + player.PassiveValue(CharacterSkillType::EmpowerBuffs);
  return RoundFloorToInt(_buff.duration.At(level) * (1 + percent / 100));
}

bool BuffSkillModel::Accepts(const Player& player, const GameEntity& target) const {
  return !SelfBuff() || &target == &player;
}

void BuffSkillModel::Grant(const Cast& cast, GameEntity& holder, int32_t subvalue) const {
  holder.AddBuff({.buffType = BuffType(),
                  .start = holder.NetworkTime(),
                  .duration = static_cast<double>(CalculateDuration(cast.level, cast.caster)),
                  .value = CalculateBuffValue(cast.caster, cast.level),
                  .subvalue = subvalue});
}

void BuffSkillModel::DescribeBuff(Tooltip& tip, std::string_view valuePattern) const {
  tip.Line(valuePattern, CalculateBuffValue(tip.player, tip.level));
  DescribeDuration(tip);
}

void BuffSkillModel::DescribeDuration(Tooltip& tip) const {
  tip.Line("Duration: {0}", CalculateDuration(tip.level, tip.player));
}

int32_t HealSkillModel::CalculateHealValue(const Player& player, int level) const {
  const float strengthener = player.PassiveValue(CharacterSkillType::HealStrengthener);
  // At level 2 with a bonus of 10 and a strengthener of 20 the factor is 1.4. Wisdom 50 then gives
  // 8 * 1.4 = 11.2, and a flat 15 for each level, which the factor does not touch, brings it to
  // 41.
  const float factor = 1 + level * _heal.healBonusProc / 100.0f + strengthener / 100;
  return RoundFloorToInt(player.Wisdom() / 5.0f * 0.8f * factor + level * _heal.additionlHealingProc);
}

void HealSkillModel::Heal(const Cast& cast, GameEntity& patient, int32_t value) {
  constexpr float kDelay = 0.35f;
  cast.PlayOn("HealAnimation", patient);
  // A value of 100 heals between 95 and 105.
  patient.ServerHeal(RoundToInt(patient.GetRandom().Range(0.95f * value, 1.05f * value)), kDelay);
}

float PassiveSkillModel::GetValue(int level) const {
  // Level 0 needs its own answer, since the line below would give one step less than the minimum.
  if (level == 0) return 0;
  // One step fewer than there are levels, so that level 1 gives exactly the minimum and the last
  // level the maximum, before rounding.
  const float step = (_passive.max - _passive.min) / (BaseConstants::SkillMaxLevel - 1);
  return Round(_passive.min + step * (level - 1), 2);
}

void PassiveSkillModel::Describe(Tooltip& tip) const { tip.Append(_passive.info, GetValue(tip.level)); }

}  // namespace morvane
