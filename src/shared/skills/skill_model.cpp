/*
 * Carries a skill from request to effect and writes its tooltips. Use checks the request with
 * CanUse, starts cooldown and casting, and leaves FinishCast to run after the casting time;
 * FinishCast looks at the target again, takes the mana and calls the skill's own Perform. The
 * models hold no state of a cast: what belongs to one travels in the Cast and the captured mana
 * cost. The getters for cost, range and times serve both these rules and the tooltips.
 */
#include "shared/skills/skill_model.h"

#include <algorithm>

#include "shared/model/numbers.h"
#include "shared/skills/cast.h"
#include "shared/skills/tooltip.h"

namespace morvane {
namespace {

constexpr float kCloseCastingTime = 0.25f;
constexpr float kRangedCastingTime = 0.4f;
// More than two entities can part on foot during one cast.
constexpr float kFarthestEscape = 15;
constexpr std::string_view kRequiredLevelLine = "Reqired level: {0}";

std::string SecondsText(float seconds) { return Tooltip::Decimal(Round(seconds, 2)) + "s"; }

}  // namespace

int32_t SkillModel::ManaCost(int level, const Player& player) const {
  const float reduction = player.ManaCostReduction() + player.PassiveValue(CharacterSkillType::ManaReduction);
  // Reductions are percentages and add up: 10 and 15 bring a cost of 20 down to 15.
  return RoundToInt(_tuning.mana.At(level) * (1 - reduction / 100));
}

float SkillModel::GetRange(int level) const {
  const auto& [base, bonus, max] = _tuning.range;
  const float range = PerLevel<float>{base, bonus}.At(level);
  // With base 5, bonus 1 and a limit of 8, level 2 reaches 7 and level 4 stops at 8. A limit of 0
  // leaves the range to grow.
  return max > 0 ? std::min(range, max) : range;
}

float SkillModel::GetDescriptionRange(int level) const { return Round(GetRange(level), 1); }

float SkillModel::GetCooldown(const Player& player) const {
  // This reduction is a share, unlike the percentages of ManaCost: 10 intervals of 1.5 seconds
  // with 0.2 off make 12 seconds.
  return _tuning.cooldown * player.CountAttackCooldown() * (1 - player.CooldownReduction());
}

float SkillModel::GetCastingTime(const Player& player) const {
  // The base range decides, not the range at the player's level, so gaining levels never moves a
  // skill from the close time to the ranged one.
  const float usual = _tuning.range.base > BaseConstants::CloseSkillRange ? kRangedCastingTime : kCloseCastingTime;
  return (_tuning.castingTime > 0 ? _tuning.castingTime : usual) * player.CountAttackCooldown();
}

std::string SkillModel::GetDescriptionCooldown(const Player& player) const { return SecondsText(GetCooldown(player)); }

std::string SkillModel::GetDescriptionCastingTime(const Player& player) const {
  return SecondsText(GetCastingTime(player));
}

int SkillModel::LevelOf(const Player& player) const {
  const GameSkill* skill = player.Skills().Find(CharacterSkillType().Id);
  return skill ? skill->level : 0;
}

Entities SkillModel::EnemiesInRange(const Cast& cast) const {
  return cast.EnemiesAround(cast.Origin(), GetRange(cast.level));
}

void SkillModel::DescribeGrowingRange(Tooltip& tip) const {
  if (tip.IsNextLevel()) tip.Line("Range: {0}", GetRange(tip.level));
}

std::string SkillModel::SkillInfo(int level, const Player& player) const {
  Tooltip tip(Tooltip::Of::CurrentLevel, level, player);
  tip.Line(kRequiredLevelLine, GetLevelRequirement(level));
  // Passives leave early, so their text has no times, range or mana cost.
  if (IsPassive()) {
    Describe(tip);
    return tip.Text();
  }
  if (GetCastingTime(player) > 0) tip.Line("Casting time: {0}", GetDescriptionCastingTime(player));
  if (GetCooldown(player) > 0) tip.Line("Cooldown: {0}", GetDescriptionCooldown(player));
  DescribeKind(tip);
  Describe(tip);
  if (GetRange(level) > 0) tip.Line("Range: {0}", GetRange(level));
  DescribeManaCost(tip);
  return tip.Text();
}

std::string SkillModel::NextLevelInfo(int level, const Player& player) const {
  Tooltip tip(Tooltip::Of::NextLevel, level, player);
  if (!IsPassive()) tip.Line(kRequiredLevelLine, GetLevelRequirement(level));
  DescribeKind(tip);
  Describe(tip);
  DescribeManaCost(tip);
  return tip.Text();
}

void SkillModel::DescribeManaCost(Tooltip& tip) const {
  if (const int32_t cost = ManaCost(tip.level, tip.player); cost >= 1) tip.Append("Mana cost: {0}", cost);
}

bool SkillModel::CanUse(const Player& player, const GameSkill& skill, const GameEntity* target) const {
  if (player.Casting() || player.NetworkTime() < skill.nextUse) return false;
  if (player.Mana() < ManaCost(skill.level, player)) return false;
  // A free skill passes with no target or with one out of reach; the tests below are for the
  // others.
  if (!RequiredTarget()) return true;
  return target && Accepts(player, *target) &&
         Distance(player.Position(), target->Position()) <= GetRange(skill.level) &&
         player.IsLineClear(target->Position());
}

void SkillModel::Use(Player& player, GameEntity* target) const {
  const uint8_t id = CharacterSkillType().Id;
  const GameSkill* record = player.Skills().Find(id);
  if (!record || !CanUse(player, *record, target)) return;

  // A copy, so that the level used below does not depend on the player's record once the cooldown
  // has been started.
  const GameSkill skill = *record;
  const int32_t manaCost = ManaCost(skill.level, player);
  const float castingTime = GetCastingTime(player);
  // The cooldown is counted from the end of the cast: at time 100, with 0.5 seconds of casting and
  // 2 of cooldown, the skill is ready at 102.5.
  player.ServerStartCooldown(id, castingTime + (GetCooldown(player) + static_cast<float>(player.NetworkTime())));
  if (castingTime > 0) player.ServerSetCasting(std::string(Name()), castingTime);
  player.SetNextAttack(castingTime);
  // Level and mana cost are fixed now, so a change during the cast does not alter them. The lambda
  // keeps the model's address, which must stay valid until the delay is over.
  player.ActionWithDelay([this, cast = Cast{player, target, skill.level}, manaCost] { FinishCast(cast, manaCost); },
                         castingTime);
}

void SkillModel::FinishCast(Cast cast, int32_t manaCost) const {
  // A warp of either ends the matter as well: a dash would otherwise cross the world, through every wall.
  if (!cast.HasTarget() || cast.DistanceTo(cast.target->Position()) > GetRange(cast.level) + kFarthestEscape) {
    // A skill that needs its target ends here with no mana taken, though its cooldown is already
    // running. With a range of 2 this happens beyond a distance of 17. A free skill goes on
    // without a target.
    if (RequiredTarget()) return;
    cast.target = nullptr;
  }
  cast.caster.ServerDecreaseMana(manaCost);
  cast.caster.RpcShowInstaPopupMessage(std::string(Name()), FloatingValueType::Skill);
  Perform(cast);
  AfterPerforming(cast.caster);
}

}  // namespace morvane
