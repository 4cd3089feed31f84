#include "shared/skills/active_passives.h"

#include "shared/player/player.h"
#include "shared/skills/skill_kinds.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

void LoadPassiveSkills(Player& player, const GameItem& weapon) {
  const auto types = CharacterSkillType::GetPassiveByWeaponType(weapon.WeaponType().Id);
  if (!types || !player.CanEquip(weapon)) return;
  for (const CharacterSkillType type : *types) {
    const GameSkill* skill = player._skills.Find(type.Id);
    const auto* passive = SkillsData::Instance().Find<PassiveSkillModel>(type.Id);
    if (passive && skill && skill->level > 0) player._activePassiveSkills.Set(type.Id, passive->GetValue(skill->level));
  }
}

}  // namespace

void LoadPassiveSkill(Player& player) {
  player._activePassiveSkills.Clear();
  LoadPassiveSkills(player, player.Weapon());
  if (player.SubWeapon().WeaponType() != player.Weapon().WeaponType()) LoadPassiveSkills(player, player.SubWeapon());
}

}  // namespace morvane
