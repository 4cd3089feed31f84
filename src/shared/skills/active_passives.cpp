/*
 * Rebuilds the player's map of passive values from nothing: it is emptied, then the main weapon
 * and after it the second weapon add the passives of their type. The values are a snapshot, so a
 * change of weapon, requirements or skill level shows only after another call.
 */
#include "shared/skills/active_passives.h"

#include "shared/player/player.h"
#include "shared/player/player_writes.h"
#include "shared/skills/skill_kinds.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

void LoadPassiveSkills(SyncedMap<uint8_t, float>& inForce, const Player& player, const GameItem& weapon) {
  const auto types = CharacterSkillType::GetPassiveByWeaponType(weapon.WeaponType().Id);
  if (!types || !player.CanEquip(weapon)) return;
  for (const CharacterSkillType type : *types) {
    const GameSkill* skill = player.Skills().Find(type.Id);
    const auto* passive = SkillsData::Instance().Find<PassiveSkillModel>(type.Id);
    // A passive enters the map only if it has a model and is learned above level 0; a missing key
    // thus means not in force.
    if (passive && skill && skill->level > 0) inForce.Set(type.Id, passive->GetValue(skill->level));
  }
}

}  // namespace

void LoadPassiveSkill(Player& player) {
  SyncedMap<uint8_t, float>& inForce = PlayerWrites::PassivesInForce(player);
  inForce.Clear();
  LoadPassiveSkills(inForce, player, player.Weapon());
  // A second weapon of the same type would name the same passives again.
  if (player.SubWeapon().WeaponType() != player.Weapon().WeaponType()) {
    LoadPassiveSkills(inForce, player, player.SubWeapon());
  }
}

}  // namespace morvane
