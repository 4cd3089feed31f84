/*
 * Serves four commands that turn points into statistics and skill levels, or take them back out
 * for coins. Each checks its whole request first and returns silently when something does not fit,
 * so no request is carried out by half. Professions and skills are read as copies, altered and
 * then stored through PlayerWrites, so a change to a copy counts only once it is Set.
 */
#include "server/player/player_points.h"

#include "server/player/player_skill_bar.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"
#include "shared/player/reset_costs.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

// A weapon type without an active tree gives an empty list, so no skill can be levelled or cleared
// through it.
std::vector<uint8_t> SkillTreeOf(uint8_t weaponTypeId) {
  const auto tree = CharacterSkillType::GetActiveByWeaponType(weaponTypeId).value_or(CharacterSkillType::List());
  return Select(tree, [](CharacterSkillType skill) { return skill.Id; });
}

}  // namespace

PlayerPoints::PlayerPoints(Player& player) : PlayerComponent(player) {
  player.CmdAddStat.Serve(*this, &PlayerPoints::CmdAddStat);
  player.CmdResetStats.Serve(*this, &PlayerPoints::CmdResetStats);
  player.CmdLevelUpSkill.Serve(*this, &PlayerPoints::CmdLevelUpSkill);
  player.CmdResetProfession.Serve(*this, &PlayerPoints::CmdResetProfession);
}

void PlayerPoints::CmdAddStat(Stat stat) {
  if (!IsKnown(stat) || _player.Points() <= 0) return;
  PlayerWrites::Points(_player) -= 1;
  PlayerWrites::Attribute(_player, stat) += 1;
  _player.ServerStatsChanged();
}

void PlayerPoints::CmdResetStats(Stat stat, ResetAmount amount) {
  if (!IsKnown(stat) || !IsKnown(amount)) return;
  // The amount becomes points by way of the statistic's present value; zero or less means nothing
  // to give back, and is refused before coins are taken.
  const int32_t points = GetNumber(amount, _player.Statistic(stat));
  const int32_t cost = CalculateResetStatsCost(_player, stat, amount);
  if (points <= 0 || !CanPayResetManager(cost)) return;

  PlayerWrites::Points(_player) += points;
  PlayerWrites::Attribute(_player, stat) -= points;
  _player.ServerRemoveCoins(cost);
  _player.ServerStatsChanged();
}

void PlayerPoints::CmdLevelUpSkill(uint8_t skillType, uint8_t usedPoints, uint8_t weaponType) {
  // A reset clears only the tree of its profession, so points spent outside that tree would come back twice.
  const SkillModel* model = SkillsData::Instance().Find(skillType);
  if (!model || !_player.Professions().Contains(weaponType) || !Contains(SkillTreeOf(weaponType), skillType)) return;

  GameProfession profession = _player.Professions().At(weaponType);
  const GameSkill* learned = _player.Skills().Find(skillType);
  GameSkill skill = learned ? *learned : GameSkill{.characterSkillType = skillType, .weaponType = weaponType};
  // Steps count from zero: a skill at level 3 given 2 points takes steps 3 and 4, so the
  // profession must meet the requirement of step 4, and the skill ends at level 5.
  const int lastStep = skill.level + std::max(usedPoints - 1, 0);
  if (profession.points < usedPoints || skill.level + usedPoints > BaseConstants::SkillMaxLevel) return;
  if (profession.level < model->GetLevelRequirement(lastStep)) return;

  skill.level += usedPoints;
  profession.points -= usedPoints;
  PlayerWrites::Skills(_player).Set(skillType, skill);
  PlayerWrites::Professions(_player).Set(weaponType, profession);
  _player.ServerUpdatePassiveSkills();
}

void PlayerPoints::CmdResetProfession(uint8_t weaponTypeId) {
  if (!_player.Professions().Contains(weaponTypeId)) return;
  GameProfession profession = _player.Professions().At(weaponTypeId);
  const uint32_t cost = CalculateResetProfessionCost(_player, weaponTypeId);
  // Free points equal the level when none are spent, so there is nothing to sell. At level 30 with
  // 12 points free, 18 are spent, and the reset sets the free points to 30.
  if (profession.points == profession.level || !CanPayResetManager(cost)) return;

  for (const uint8_t skillType : SkillTreeOf(weaponTypeId)) {
    const GameSkill* learned = _player.Skills().Find(skillType);
    if (!learned || learned->level == 0) continue;
    GameSkill forgotten = *learned;
    forgotten.level = 0;
    PlayerWrites::Skills(_player).Set(skillType, forgotten);
  }
  profession.points = profession.level;
  PlayerWrites::Professions(_player).Set(weaponTypeId, profession);
  _player.ServerRemoveCoins(cost);
  _player.Get<PlayerSkillBar>().ServerEmpty(weaponTypeId);
  _player.ServerCheckSkills();
}

// Only tests; the callers take the coins. PlayerRates lists both resets among the commands refused
// while a deal holds the player's goods, so another command that pays this way belongs in that
// list too.
bool PlayerPoints::CanPayResetManager(uint64_t cost) const {
  return IsNear(NpcType::ResetManager) && _player.Coins() >= cost;
}

}  // namespace morvane
